// Set-up for the echo-area tests: windows over a small node, the default
// key maps, keys typed ahead, and a line being edited.
#ifndef SCRIVEL_TESTS_UNIT_SESSION_ECHO_SUPPORT_H
#define SCRIVEL_TESTS_UNIT_SESSION_ECHO_SUPPORT_H

#include <clocale>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "store/nodes.h"
#include "store/references.h"

// LC_CTYPE is C.UTF-8 until the end of the scope, when the machine has it.
struct Utf8Ctype {
  Utf8Ctype() : available(setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {}
  ~Utf8Ctype() { setlocale(LC_CTYPE, "C"); }
  bool available;
};

class EchoTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Keys handed to the next read, in order; a read that runs out of keys
  // would end the program, so every test types its closing key.
  static void type(const std::string &keys);
  // Starts editing PROMPT followed by ANSWER with point at POINT (-1: end).
  static void edit(const std::string &prompt, const std::string &answer, int point = -1);
  static std::string answer();
  static int point();

  // A NULL-terminated list of references with these labels.
  REFERENCE **items(const std::vector<std::string> &labels);

  NODE node{};
  std::string contents;
  std::vector<std::vector<REFERENCE>> lists;
  std::vector<std::vector<REFERENCE *>> pointers;
};

#endif
