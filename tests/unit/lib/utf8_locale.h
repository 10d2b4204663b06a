// Runs a test in a locale and puts the C locale back afterwards.
#ifndef SCRIVEL_TESTS_UNIT_LIB_UTF8_LOCALE_H
#define SCRIVEL_TESTS_UNIT_LIB_UTF8_LOCALE_H

#include <gtest/gtest.h>

#include <clocale>

class LocaleTest : public testing::Test {
 protected:
  void use_locale(const char *name)
  {
    ASSERT_NE(setlocale(LC_ALL, name), nullptr) << "locale " << name;
  }
  void TearDown() override { setlocale(LC_ALL, "C"); }
};

#endif
