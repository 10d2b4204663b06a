#include <gtest/gtest.h>

#include <cwchar>

#include "printable.h"
#include "utf8_locale.h"

namespace {

struct PrintCase {
  const char *locale;
  std::string text;
  std::string shown;
};

class Printable : public LocaleTest {};

TEST_F(Printable, ControlsTakeTheirPrintedForm)
{
  const PrintCase cases[] = {
      {"C", "plain text", "plain text"},
      {"C", "\033]2;title\007", "^[]2;title^G"},
      {"C", "a\tb\nc", "a\tb\nc"},
      {"C", "cr\r del\x7f nul" + std::string(1, '\0'), "cr^M del^? nul^@"},
      {"C",
       "\x9b"
       "31m",
       "\\23331m"},
      // A byte the C locale cannot decode is kept unless it is a C1 control,
      // which also breaks up the UTF-8 forms of C1 and reordering controls.
      {"C", "caf\xc3\xa9/\xff", "caf\xc3\xa9/\xff"},
      {"C", "\xc2\x9b", "\xc2\\233"},
      {"C",
       "\xe2\x80\xae"
       "abc",
       "\xe2\\200\xae"
       "abc"},
      {"C.UTF-8", "caf\xc3\xa9 \xe2\x86\x92", "caf\xc3\xa9 \xe2\x86\x92"},
      {"C.UTF-8",
       "\xc2\x9b"
       "31m",
       "\\302\\23331m"},
      {"C.UTF-8", "bad \xff\xfe end", "bad \xff\xfe end"},
      {"C.UTF-8", "lone \x9b end", "lone \\233 end"},
      {"C.UTF-8", "cut \xe2\x86", "cut \xe2\\206"},
      {"C.UTF-8", "\033[1m\xc3\xa9\007", "^[[1m\xc3\xa9^G"},
      // The first and last of each run of reordering controls, and their
      // neighbours, which are ordinary text.
      {"C.UTF-8", "\xe2\x80\xaa|\xe2\x80\xae", "\\342\\200\\252|\\342\\200\\256"},
      {"C.UTF-8", "\xe2\x81\xa6|\xe2\x81\xa9", "\\342\\201\\246|\\342\\201\\251"},
      {"C.UTF-8", "\xe2\x80\xa9|\xe2\x80\xaf|\xe2\x81\xaa",
       "\xe2\x80\xa9|\xe2\x80\xaf|\xe2\x81\xaa"},
  };
  for (const PrintCase &c : cases) {
    use_locale(c.locale);
    EXPECT_EQ(printable_text(c.text), c.shown) << c.locale << " " << c.text;
  }
}

// Whether text, decoded in the current locale, holds anything a terminal
// would act on besides tabs and newlines.
bool
holds_terminal_control(const std::string &text)
{
  mbstate_t state = mbstate_t();
  for (size_t i = 0; i < text.size();) {
    wchar_t wc;
    size_t n = mbrtowc(&wc, text.data() + i, text.size() - i, &state);
    if (n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2)) {
      unsigned char b = static_cast<unsigned char>(text[i]);
      if (b >= 0x80 && b <= 0x9f)
        return true;
      state = mbstate_t();
      i++;
      continue;
    }
    if (n == 0)
      return true;  // a NUL byte
    if ((wc < 0x20 && wc != '\t' && wc != '\n') || (wc >= 0x7f && wc <= 0x9f) ||
        (wc >= 0x202a && wc <= 0x202e) || (wc >= 0x2066 && wc <= 0x2069))
      return true;
    i += n;
  }
  return false;
}

TEST_F(Printable, NoTextGivesAFormATerminalActsOn)
{
  // Every text of two bytes, and of three bytes in the ranges where the
  // two-byte and three-byte C1 and reordering controls lie.
  for (const char *locale : {"C", "C.UTF-8"}) {
    use_locale(locale);
    for (int a = 0; a < 256; a++)
      for (int b = 0; b < 256; b++) {
        std::string two{static_cast<char>(a), static_cast<char>(b)};
        ASSERT_FALSE(holds_terminal_control(printable_text(two))) << locale << " " << a << " " << b;
        for (int lead : {0xc2, 0xe2}) {
          std::string three{static_cast<char>(lead), static_cast<char>(a), static_cast<char>(b)};
          ASSERT_FALSE(holds_terminal_control(printable_text(three)))
              << locale << " " << lead << " " << a << " " << b;
        }
      }
  }
}

TEST_F(Printable, OneLineEscapesTabsAndNewlines)
{
  EXPECT_EQ(printable_text("a\tb\nc\033", true), "a^Ib^Jc^[");
}

TEST_F(Printable, FormatEscapesArgumentsOfAnyLength)
{
  use_locale("C.UTF-8");
  std::string long_name(2000, 'x');
  EXPECT_EQ(printable_format("`%s' %d", "\033[2J\xe2\x80\xae", 7), "`^[[2J\\342\\200\\256' 7");
  EXPECT_EQ(printable_format("%s\033%s", long_name.c_str(), "\007"), long_name + "^[^G");
}

}  // namespace
