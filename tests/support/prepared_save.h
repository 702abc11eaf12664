#pragma once

#include <functional>
#include <string>

namespace testsupport {

// The keys scripts/make_save.py writes for `arguments` (for example "--world 1 --row 7"),
// set on the open save when the returned function runs: a SalonHarness::Options::prepareSave.
// Throws std::runtime_error when the script fails or prints something that is not a save.
std::function<void()> PreparedSave(const std::string& arguments);

}  // namespace testsupport
