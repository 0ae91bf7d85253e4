#pragma once

#include <exception>

// How a print started from a page ends when it fails: "Print failed: <why>" on red,
// in the interface language.
namespace PrintFailure {

void show(const std::exception& error);

} // namespace PrintFailure
