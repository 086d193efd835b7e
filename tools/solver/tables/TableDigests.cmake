# Writes the C++ source that names each pattern table this build made with its size and SHA-256,
# so that the game uses a table only when its bytes are the build's. Run as a build step after
# the tables: cmake -DTABLES=<file|file|...> -DOUTPUT=<source> -P TableDigests.cmake
# The source is rewritten only when a table changed, so that an unchanged build compiles nothing.
string(REPLACE "|" ";" tables "${TABLES}")
set(entries "")
foreach(table IN LISTS tables)
  file(SHA256 "${table}" digest)
  file(SIZE "${table}" size)
  get_filename_component(name "${table}" NAME)
  string(APPEND entries "    {\"${name}\", ${size}, \"${digest}\"},\n")
endforeach()
file(WRITE "${OUTPUT}.new"
  "// Made by tools/solver/tables/TableDigests.cmake from the tables this build made.\n"
  "#include \"app/SolverTableDigests.h\"\n"
  "\n"
  "namespace {\n"
  "\n"
  "constexpr ShippedSolverTable kShipped[] = {\n"
  "${entries}"
  "};\n"
  "\n"
  "}  // namespace\n"
  "\n"
  "std::span<const ShippedSolverTable> shippedSolverTables() { return kShipped; }\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
