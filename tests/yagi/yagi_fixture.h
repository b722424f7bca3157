#pragma once
// Running the Yagi calculator as the main menu starts it, and its screens as they stand while
// it waits for a key or an entry.

#include <string>
#include <vector>

#include "dialogue/screen_conventions.h"
#include "platform/console/program_ending.h"
#include "support/both_languages.h"
#include "support/test_rig.h"
#include "yagi/yagi_calculator.h"

namespace parayagi::testing {

using Screen = std::vector<std::string>;

inline int RunYagi(TestRig& rig) {
  return rig.Run([](Session& s) {
    InitColourScheme(s);
    RunYagiCalculator(s);
  });
}

inline const Screen kRulesScreenGerman = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                    U K W  - Y A G I - A N T E N N E                         ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                     Konstruktions-Voraussetzungen                           ║",
    "║                                                                             ║",
    "║     1. Die Strahlerlänge beträgt 14225/Frequenz in MHz.                     ║",
    "║                                                                             ║",
    "║     2. Der Reflektor ist 5% länger als der Strahler.                        ║",
    "║                                                                             ║",
    "║     3. Reflektor und 1.Direktor haben 0.2 Lamda Abstand vom Strahler.       ║",
    "║                                                                             ║",
    "║     4. Der erste Direktor ist 5% kürzer als der Strahler. Jeder folgende    ║",
    "║                                                                             ║",
    "║        ist weiter um jeweils 1% gekürzt. Der 2. Dir. ist also 6% kürzer.    ║",
    "║                                                                             ║",
    "║     5. Die Direktor Abstände sind jeweils 110% des vorherigen Abstandes     ║",
    "║                                                                             ║",
    "║        beginnend bei 0.2 Lambda des ersten Direktors.                       ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "╚════════════════════ Beliebige Taste zum Fortfahren ... ═════════════════════╝",
};

inline const Screen kRulesScreenEnglish = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                    V H F  - Y A G I - A N T E N N A                         ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                     Construction rules                                      ║",
    "║                                                                             ║",
    "║     1. The driven element's length is 14225/frequency in MHz.               ║",
    "║                                                                             ║",
    "║     2. The reflector is 5% longer than the driven element.                  ║",
    "║                                                                             ║",
    "║     3. Reflector and 1st director stand 0.2 lambda from the driven element. ║",
    "║                                                                             ║",
    "║     4. The first director is 5% shorter than the driven element. Each one   ║",
    "║                                                                             ║",
    "║        after it is 1% shorter again. So the 2nd director is 6% shorter.     ║",
    "║                                                                             ║",
    "║     5. Each director spacing is 110% of the spacing before it,              ║",
    "║                                                                             ║",
    "║        starting from 0.2 lambda for the first director.                     ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "╚════════════════════ Press any key to continue ... ══════════════════════════╝",
};

inline const Bilingual<Screen> kRulesScreen = {kRulesScreenGerman, kRulesScreenEnglish};

// Waiting at the element count, nothing typed behind its question.
inline const Screen kEntryScreenGerman = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                       D a t e n - E i n g a b e                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                  Welche Mitten-Frequenz (MHz):                              ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                  Wieviel Elemente ( 3 - 15 ) :                              ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "╚═════════════════════════════════════════════════════════════════════════════╝",
};

inline const Screen kEntryScreenEnglish = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                       D a t a - E n t r y                                   ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                  Which centre frequency (MHz):                              ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                  How many elements ( 3 - 15 ):                              ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "╚═════════════════════════════════════════════════════════════════════════════╝",
};

inline const Bilingual<Screen> kEntryScreen = {kEntryScreenGerman, kEntryScreenEnglish};

// The frequency line with 144 typed.
inline const Bilingual<std::string> kFrequency144Line = {
    "║                  Welche Mitten-Frequenz (MHz): 144" + std::string(26, ' ') + "║",
    "║                  Which centre frequency (MHz): 144" + std::string(26, ' ') + "║"};

// Waiting at the frequency: the element count is not asked yet.
inline Screen WithoutTheElementCount(Screen lines) {
  lines[10] = lines[1];
  return lines;
}
inline const Bilingual<Screen> kFrequencyEntryScreen = {
    WithoutTheElementCount(kEntryScreenGerman), WithoutTheElementCount(kEntryScreenEnglish)};

// 144 MHz, 5 elements, at the drawing question.
inline const Screen kResults144MHz5German = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                            E r g e b n i s                                  ║",
    "║                                                                             ║",
    "║           Der 5 Element-Yagi für   144 MHz hat folgende Werte:              ║",
    "║                                                     Abstand                 ║",
    "║               Reflektorlänge : 103.7 cm             52.1 cm                 ║",
    "║               Strahlerlänge  :  98.8 cm             -------                 ║",
    "║               Direktor  1    :  93.8 cm             41.7 cm                 ║",
    "║               Direktor  2    :  92.9 cm             45.8 cm                 ║",
    "║               Direktor  3    :  91.9 cm             50.4 cm                 ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║               Die Boomlänge beträgt 1.90 m.                                 ║",
    "║                                                                             ║",
    "╚═════════════════════════ Grafische Darstellung ? ═══════════════════════════╝",
};

inline const Screen kResults144MHz5English = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                            R e s u l t s                                    ║",
    "║                                                                             ║",
    "║           The 5-element Yagi for   144 MHz has these dimensions:            ║",
    "║                                                     Spacing                 ║",
    "║               Reflector      : 103.7 cm             52.1 cm                 ║",
    "║               Driven element :  98.8 cm             -------                 ║",
    "║               Director  1    :  93.8 cm             41.7 cm                 ║",
    "║               Director  2    :  92.9 cm             45.8 cm                 ║",
    "║               Director  3    :  91.9 cm             50.4 cm                 ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║               The boom length is 1.90 m.                                    ║",
    "║                                                                             ║",
    "╚═════════════════════════ Show the drawing ? ════════════════════════════════╝",
};

inline const Bilingual<Screen> kResults144MHz5 = {kResults144MHz5German, kResults144MHz5English};

inline const Screen kResults144MHz3German = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                            E r g e b n i s                                  ║",
    "║                                                                             ║",
    "║           Der 3 Element-Yagi für   144 MHz hat folgende Werte:              ║",
    "║                                                     Abstand                 ║",
    "║               Reflektorlänge : 103.7 cm             52.1 cm                 ║",
    "║               Strahlerlänge  :  98.8 cm             -------                 ║",
    "║               Direktor  1    :  93.8 cm             41.7 cm                 ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║               Die Boomlänge beträgt 0.94 m.                                 ║",
    "║                                                                             ║",
    "╚═════════════════════════ Grafische Darstellung ? ═══════════════════════════╝",
};

inline const Screen kResults144MHz3English = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                            R e s u l t s                                    ║",
    "║                                                                             ║",
    "║           The 3-element Yagi for   144 MHz has these dimensions:            ║",
    "║                                                     Spacing                 ║",
    "║               Reflector      : 103.7 cm             52.1 cm                 ║",
    "║               Driven element :  98.8 cm             -------                 ║",
    "║               Director  1    :  93.8 cm             41.7 cm                 ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║                                                                             ║",
    "║               The boom length is 0.94 m.                                    ║",
    "║                                                                             ║",
    "╚═════════════════════════ Show the drawing ? ════════════════════════════════╝",
};

inline const Bilingual<Screen> kResults144MHz3 = {kResults144MHz3German, kResults144MHz3English};

inline const Screen kResults144MHz15German = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                            E r g e b n i s                                  ║",
    "║                                                                             ║",
    "║           Der 15 Element-Yagi für   144 MHz hat folgende Werte:             ║",
    "║                                                     Abstand                 ║",
    "║               Reflektorlänge : 103.7 cm             52.1 cm                 ║",
    "║               Strahlerlänge  :  98.8 cm             -------                 ║",
    "║               Direktor  1    :  93.8 cm             41.7 cm                 ║",
    "║               Direktor  2    :  92.9 cm             45.8 cm                 ║",
    "║               Direktor  3    :  91.9 cm             50.4 cm                 ║",
    "║               Direktor  4    :  90.9 cm             55.5 cm                 ║",
    "║               Direktor  5    :  89.9 cm             61.0 cm                 ║",
    "║               Direktor  6    :  88.9 cm             67.1 cm                 ║",
    "║               Direktor  7    :  87.9 cm             73.8 cm                 ║",
    "║               Direktor  8    :  86.9 cm             81.2 cm                 ║",
    "║               Direktor  9    :  85.9 cm             89.3 cm                 ║",
    "║               Direktor 10    :  85.0 cm             98.2 cm                 ║",
    "║               Direktor 11    :  84.0 cm            108.1 cm                 ║",
    "║               Direktor 12    :  83.0 cm            118.9 cm                 ║",
    "║               Direktor 13    :  82.0 cm            130.8 cm                 ║",
    "║                                                                             ║",
    "║               Die Boomlänge beträgt 10.74 m.                                ║",
    "║                                                                             ║",
    "╚═════════════════════════ Grafische Darstellung ? ═══════════════════════════╝",
};

inline const Screen kResults144MHz15English = {
    "╔═════════════════════════════════════════════════════════════════════════════╗",
    "║                                                                             ║",
    "║                            R e s u l t s                                    ║",
    "║                                                                             ║",
    "║           The 15-element Yagi for   144 MHz has these dimensions:           ║",
    "║                                                     Spacing                 ║",
    "║               Reflector      : 103.7 cm             52.1 cm                 ║",
    "║               Driven element :  98.8 cm             -------                 ║",
    "║               Director  1    :  93.8 cm             41.7 cm                 ║",
    "║               Director  2    :  92.9 cm             45.8 cm                 ║",
    "║               Director  3    :  91.9 cm             50.4 cm                 ║",
    "║               Director  4    :  90.9 cm             55.5 cm                 ║",
    "║               Director  5    :  89.9 cm             61.0 cm                 ║",
    "║               Director  6    :  88.9 cm             67.1 cm                 ║",
    "║               Director  7    :  87.9 cm             73.8 cm                 ║",
    "║               Director  8    :  86.9 cm             81.2 cm                 ║",
    "║               Director  9    :  85.9 cm             89.3 cm                 ║",
    "║               Director 10    :  85.0 cm             98.2 cm                 ║",
    "║               Director 11    :  84.0 cm            108.1 cm                 ║",
    "║               Director 12    :  83.0 cm            118.9 cm                 ║",
    "║               Director 13    :  82.0 cm            130.8 cm                 ║",
    "║                                                                             ║",
    "║               The boom length is 10.74 m.                                   ║",
    "║                                                                             ║",
    "╚═════════════════════════ Show the drawing ? ════════════════════════════════╝",
};

inline const Bilingual<Screen> kResults144MHz15 = {kResults144MHz15German, kResults144MHz15English};

// The whole screen cleared, no outer frame.
inline const Screen kRepeatQuestionGerman = {
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "                   ╔═══════════════════════════════════════╗",
    "                   ║                                       ║",
    "                   ║     Noch eine Berechnung (J/N)?       ║",
    "                   ║                                       ║",
    "                   ╚═══════════════════════════════════════╝",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

inline const Screen kRepeatQuestionEnglish = {
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "                   ╔═══════════════════════════════════════╗",
    "                   ║                                       ║",
    "                   ║     Another calculation (Y/N)?        ║",
    "                   ║                                       ║",
    "                   ╚═══════════════════════════════════════╝",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

inline const Bilingual<Screen> kRepeatQuestion = {kRepeatQuestionGerman, kRepeatQuestionEnglish};

}  // namespace parayagi::testing
