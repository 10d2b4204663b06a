#include <gtest/gtest.h>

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
      {"C", "caf\xc3\xa9", "caf\\303\\251"},
      {"C.UTF-8", "caf\xc3\xa9 \xe2\x86\x92", "caf\xc3\xa9 \xe2\x86\x92"},
      {"C.UTF-8",
       "\xc2\x9b"
       "31m",
       "\\302\\23331m"},
      {"C.UTF-8", "bad \xff\xfe end", "bad \\377\\376 end"},
      {"C.UTF-8", "cut \xe2\x86", "cut \\342\\206"},
      {"C.UTF-8", "\033[1m\xc3\xa9\007", "^[[1m\xc3\xa9^G"},
  };
  for (const PrintCase &c : cases) {
    use_locale(c.locale);
    EXPECT_EQ(printable_text(c.text), c.shown) << c.locale << " " << c.text;
  }
}

}  // namespace
