# cmake -DBE=in -DKI=out -DVERZIO=x.y.z -P Crlf.cmake: a text file as Windows users read it,
# CRLF line ends, with {VERZIO} put in.
file(READ ${BE} szoveg)
string(REPLACE "{VERZIO}" "${VERZIO}" szoveg "${szoveg}")
string(REPLACE "\r\n" "\n" szoveg "${szoveg}")
string(REPLACE "\n" "\r\n" szoveg "${szoveg}")
file(WRITE ${KI} "${szoveg}")
