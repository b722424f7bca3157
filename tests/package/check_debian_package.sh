#!/usr/bin/env bash
# Builds the Debian package of a build directory into a scratch directory and checks the
# files it installs and the libraries it declares.
#   check_debian_package.sh CPackConfig.cmake SCRATCH_DIRECTORY
set -euo pipefail
config=$1 scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$config" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"
  exit 1
}
debs=("$scratch"/parayagi_*.deb)
[ -f "${debs[0]}" ] || { echo "no parayagi_*.deb in $scratch"; exit 1; }
deb=${debs[0]}
status=0

# Regular files only: the directories above them are Debian's own.
files=$(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { print $6 }' | sort)
expected=$(printf '%s\n' ./usr/bin/parayagi ./usr/share/doc/parayagi/README.md \
  ./usr/share/doc/parayagi/copyright \
  ./usr/share/doc/parayagi/docs/{menu,reflector-diagram,reflector-profile,reflector-gain}.png \
  ./usr/share/doc/parayagi/docs/{yagi-table,yagi-drawing}.png \
  ./usr/share/doc/parayagi/docs/{yagi-figures,CODEMAP}.md \
  ./usr/share/doc/parayagi/docs/{design,results}.schema.json \
  ./usr/share/man/man1/parayagi.1.gz | sort)
if [ "$files" != "$expected" ]; then
  echo "files in the package:"; echo "$files"; echo "expected:"; echo "$expected"
  status=1
fi
# Every file the installed README links to is installed beside it.
readme=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/parayagi/README.md)
for link in $(grep -o '](docs/[^)]*)' <<<"$readme" | sed 's/^](//; s/)$//' | sort -u); do
  if ! grep -Fxq "./usr/share/doc/parayagi/$link" <<<"$files"; then
    echo "the README links $link, which the package does not hold"
    status=1
  fi
done
listing=$(dpkg-deb -c "$deb")
if ! grep -q '^-rwxr-xr-x root/root .* ./usr/bin/parayagi$' <<<"$listing"; then
  echo "the program is not an executable owned by root:"; echo "$listing"
  status=1
fi

[ "$(dpkg-deb -f "$deb" Package)" = parayagi ] || { echo "package name wrong"; status=1; }
depends=$(dpkg-deb -f "$deb" Depends)
# The package names alone, without their version constraints.
depends_names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for library in libtinfo6 libsixel1 libpng16-16 libstdc++6 libc6; do
  if ! grep -Fxq "$library" <<<"$depends_names"; then
    echo "Depends lacks $library: $depends"
    status=1
  fi
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "nec2c, fonts-dejavu-core" ] || { echo "Recommends is not nec2c, fonts-dejavu-core"; status=1; }
[ "$(dpkg-deb -f "$deb" Suggests)" = cups-client ] || { echo "Suggests is not cups-client"; status=1; }
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/parayagi/copyright)
grep -q '^License: GPL-3+$' <<<"$copyright" || { echo "the copyright file has no GPL-3+"; status=1; }

for field in Maintainer Description Version Architecture; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || { echo "no $field"; status=1; }
done

# The manual page in the package is the one man reads: gzip'd roff.
manual=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man1/parayagi.1.gz | gzip -dc)
grep -q '^\.TH PARAYAGI 1 ' <<<"$manual" || { echo "the manual page is not roff"; status=1; }
exit $status
