/*
 * Checks that preparing the terminal sets the modes the reader needs and that undoing it brings
 * back the ones it found. A test puts a pseudo-terminal on descriptor 0, sets starting modes,
 * calls prep(), reads the modes, calls unprep() and compares. The helpers read and set modes
 * through descriptor 0, so a PtyOnStdin must be alive and ok() before they are used.
 */
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include "screen/terminal.h"
#include "support/session.h"
#include "support/terminal.h"

namespace {

// A pseudo-terminal on standard input while it lives, so that the reader's
// tty modes can be set and read back without touching the real terminal.
class PtyOnStdin {
 public:
  PtyOnStdin()
  {
    // O_NOCTTY keeps the pair from becoming the controlling terminal of the test process.
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
      return;
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    if (slave_ < 0)
      return;
    // Saved after the other descriptors are open, so that ok() can take it as the sign that the
    // earlier steps succeeded.
    saved_stdin_ = dup(0);
    dup2(slave_, 0);
  }
  ~PtyOnStdin()
  {
    // Standard input goes back before the pair is closed; a descriptor still at -1 was never
    // opened.
    if (saved_stdin_ >= 0) {
      dup2(saved_stdin_, 0);
      close(saved_stdin_);
    }
    if (slave_ >= 0)
      close(slave_);
    if (master_ >= 0)
      close(master_);
  }
  bool ok() const { return saved_stdin_ >= 0; }

 private:
  int master_ = -1, slave_ = -1, saved_stdin_ = -1;
};

termios
modes_now()
{
  // Zeroed, so a failed tcgetattr() yields empty modes rather than garbage.
  termios t{};
  tcgetattr(0, &t);
  return t;
}

void
set_modes(const termios &t)
{
  // TCSANOW applies the change at once, without waiting for pending output.
  tcsetattr(0, TCSANOW, &t);
}

void
prep()
{
  OutputCapture quiet;
  terminal_prep_terminal();
}

void
unprep()
{
  OutputCapture quiet;
  terminal_unprep_terminal();
}

struct ModeCase {
  const char *name;
  void (*before)(termios &t);       // the modes the reader finds
  bool (*after)(const termios &t);  // what its preparation must leave
};

class TtyModes : public testing::TestWithParam<ModeCase> {};

TEST_P(TtyModes, Preparation)
{
  use_test_terminal("scrtest");
  PtyOnStdin pty;
  ASSERT_TRUE(pty.ok()) << "no pseudo-terminal";
  termios found = modes_now();
  GetParam().before(found);
  set_modes(found);
  // Read back rather than taken from found, since the driver may not keep every bit it was given.
  termios expected_back = modes_now();
  prep();
  termios reader = modes_now();
  unprep();
  termios back = modes_now();
  EXPECT_TRUE(GetParam().after(reader)) << GetParam().name;
  EXPECT_EQ(back.c_iflag, expected_back.c_iflag) << GetParam().name;
  EXPECT_EQ(back.c_oflag, expected_back.c_oflag) << GetParam().name;
  EXPECT_EQ(back.c_lflag, expected_back.c_lflag) << GetParam().name;
  EXPECT_EQ(0, memcmp(back.c_cc, expected_back.c_cc, sizeof back.c_cc)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TtyModes,
    testing::Values(
        ModeCase{"input translation and flow control off",
                 [](termios &t) { t.c_iflag |= ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF; },
                 [](const termios &t) {
                   // IXOFF has to survive: a preparation that cleared it along with IXON would
                   // fail here.
                   return !(t.c_iflag & (ISTRIP | INLCR | IGNCR | ICRNL | IXON)) &&
                          (t.c_iflag & IXOFF);
                 }},
        ModeCase{
            "output translation off, post-processing kept",
            [](termios &t) { t.c_oflag |= OPOST | ONLCR | OCRNL; },
            [](const termios &t) { return !(t.c_oflag & (ONLCR | OCRNL)) && (t.c_oflag & OPOST); }},
        ModeCase{"one byte at a time without echo, signals kept",
                 [](termios &t) {
                   t.c_lflag |= ICANON | ECHO | ISIG;
                   // Neither value is the expected 1 or 0, so a preparation that leaves them alone
                   // is caught.
                   t.c_cc[VMIN] = 4;
                   t.c_cc[VTIME] = 3;
                 },
                 [](const termios &t) {
                   return !(t.c_lflag & (ICANON | ECHO)) && (t.c_lflag & ISIG) &&
                          t.c_cc[VMIN] == 1 && t.c_cc[VTIME] == 0;
                 }},
        ModeCase{"signals the user turned off stay off", [](termios &t) { t.c_lflag &= ~ISIG; },
                 [](const termios &t) { return !(t.c_lflag & ISIG); }},
        ModeCase{"DEL as interrupt and quit becomes 0xFF",
                 [](termios &t) {
                   t.c_cc[VINTR] = 0x7f;
                   t.c_cc[VQUIT] = 0x7f;
                 },
                 [](const termios &t) { return t.c_cc[VINTR] == 0xff && t.c_cc[VQUIT] == 0xff; }},
        ModeCase{"^C and ^\\ stay",
                 [](termios &t) {
                   // The counterpart of the DEL case: replacing whatever character is set would
                   // fail here.
                   t.c_cc[VINTR] = 0x03;
                   t.c_cc[VQUIT] = 0x1c;
                 },
                 [](const termios &t) { return t.c_cc[VINTR] == 0x03 && t.c_cc[VQUIT] == 0x1c; }},
        ModeCase{"^V as literal-next becomes 0xFF", [](termios &t) { t.c_cc[VLNEXT] = 0x16; },
                 [](const termios &t) { return t.c_cc[VLNEXT] == 0xff; }}),
    [](const testing::TestParamInfo<ModeCase> &info) { return std::to_string(info.index); });

TEST(TtyModes, EachPreparationSavesTheModesItFinds)
{
  use_test_terminal("scrtest");
  PtyOnStdin pty;
  ASSERT_TRUE(pty.ok()) << "no pseudo-terminal";
  prep();
  unprep();
  termios changed = modes_now();
  changed.c_cc[VINTR] = 0x05;
  set_modes(changed);
  prep();
  // The second preparation must save 0x05, not keep what the first one found.
  EXPECT_EQ(original_termios.c_cc[VINTR], 0x05);
  unprep();
  EXPECT_EQ(modes_now().c_cc[VINTR], 0x05);
  // Without a preparation there is nothing to restore.
  termios again = modes_now();
  again.c_cc[VINTR] = 0x06;
  set_modes(again);
  // Writing back the earlier save here would turn 0x06 into 0x05 again.
  unprep();
  EXPECT_EQ(modes_now().c_cc[VINTR], 0x06);
}

}  // namespace
