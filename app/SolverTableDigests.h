#pragma once
// The solver's tables as this build made them, recorded by the build after it made them: a table
// file is used only when it has this size and these bytes. A file damaged, replaced or forged with
// a checksum of its own is refused, as a missing one is.
#include <cstdint>
#include <span>

struct ShippedSolverTable {
    const char* name;    // the file's name in the tables' folder
    std::int64_t bytes;  // its size
    const char* sha256;  // in lowercase hex
};

// Every table file the build made.
std::span<const ShippedSolverTable> shippedSolverTables();
