"""The entries of a gettext PO or POT text: msgid -> (msgstr, fuzzy, where), `where` the first
source reference ("docs/parayagi.1:42") when the file has references."""


def entries(po_text):
    found = {}
    msgid = msgstr = None
    fuzzy = False
    where = ""
    field = None

    def close():
        if msgid is not None and msgid != "":
            found[msgid] = (msgstr or "", fuzzy, where)

    for line in po_text.splitlines():
        line = line.strip()
        if line.startswith("#,"):
            fuzzy = "fuzzy" in line
        elif line.startswith("#:"):
            where = where or line[2:].split()[0]
        elif line.startswith("msgid "):
            close()
            msgid, msgstr, field = unquote(line[6:]), None, "id"
        elif line.startswith("msgstr "):
            msgstr, field = unquote(line[7:]), "str"
        elif line.startswith('"'):
            if field == "id":
                msgid += unquote(line)
            elif field == "str":
                msgstr += unquote(line)
        elif not line:
            close()
            msgid = msgstr = None
            fuzzy = False
            where = ""
            field = None
    close()
    return found


def unquote(text):
    return text.strip()[1:-1].encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
