# Writes OUTPUT, a C++ source defining NAME() as the bytes of INPUT, so a
# text file becomes part of the program whatever characters it holds.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){16})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
  "// Made by the build from ${NAME_OF_INPUT}; do not edit.\n"
  "#include <string_view>\n\n"
  "namespace {\nconst char Text[${size} + 1] = {\n    ${bytes}'\\0'};\n}  // namespace\n\n"
  "std::string_view ${NAME}() { return {Text, ${size}}; }\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
