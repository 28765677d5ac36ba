#pragma once
// Runs a test against a real JVM that holds the Java classes of tests/support/java (built with
// the tests). A process can create one JVM only, and under AddressSanitizer the JVM must handle
// its own signals, so the test runs again in a child process with those options:
//
//   TEST(Suite, Name) {
//       if (!fh_test::inJvmChild("Suite.Name")) return;  // the parent checked the child's result
//       JavaVM* vm = fh_test::startJvm();
//       ...
//   }
#include <jni.h>

#include <string>

namespace fh_test {

// In the parent: runs the named test in a child process (bounded in time), records a failure
// unless it passed, and returns false. In the child: returns true.
bool inJvmChild(const std::string& testName);

// Creates the child's JVM with the test classes on its class path; null on failure.
JavaVM* startJvm();

} // namespace fh_test
