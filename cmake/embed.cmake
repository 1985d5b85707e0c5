# Writes OUTPUT, a source file with the bytes of FILES, as snow_screen/assets.h declares them.

set(code "#include \"snow_screen/assets.h\"\n")
foreach(file IN LISTS FILES)
  cmake_path(GET file FILENAME name)
  string(MAKE_C_IDENTIFIER ${name} name)
  file(READ ${file} bytes HEX)
  string(REGEX REPLACE "(..)" "0x\\1," bytes ${bytes})
  string(APPEND code
    "static const std::uint8_t ${name}_bytes[] = {${bytes}};\n"
    "constinit const toolkit::Bytes snow::assets::${name}{${name}_bytes};\n")
endforeach()
file(WRITE ${OUTPUT} "${code}")
