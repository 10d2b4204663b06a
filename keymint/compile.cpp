/*
 * Turns key source text into section records with a state machine fed one character at a time. run
 * reads characters and hands them to step, which collects a key sequence and action name, or a
 * variable name and value, and appends a record once both halves are complete. A state that meets
 * a character the next state must also see sets rescan, so run delivers it again. The first fault
 * sets error, which ends the loop.
 */
#include "compile.h"

#include <cctype>
#include <cstring>
#include <string_view>

#include "diag.h"
#include "i18n.h"

namespace {

// COMMENT_MAX is the length of "echo-area", the longest directive. seq, varn and val hold no
// terminating NUL and are used with their lengths.
enum {
  SEQ_MAX = 20,
  ACT_MAX = 79,
  VARN_MAX = 80,
  VAL_MAX = 80,
  COMMENT_MAX = 9
};

// The special-key marker, and the code after it that stands for C-k itself.
enum {
  SK_MARKER = 0x0B,
  SK_CTRL_K = 0x28
};

enum state_e {
  start_of_line,
  start_of_comment,
  in_trailing_comment,
  get_keyseq,
  got_keyseq,
  get_action,
  got_action,
  get_varname,
  get_value
};

enum seqstate_e {
  normal,
  slosh,
  control,
  octal,
  special_key
};

// Everything the compiler keeps while it reads one source.
struct compiler {
  FILE *fp;
  const char *filename;
  struct sect *sections;

  unsigned lnum = 0;
  state_e state = start_of_line;
  sect_e section = info;
  seqstate_e seqstate = normal;
  bool meta = false;
  unsigned ocnt = 0;
  unsigned char oval = 0;
  char comment[COMMENT_MAX + 1] = {};
  unsigned clen = 0;
  char seq[SEQ_MAX] = {};
  unsigned slen = 0;
  char act[ACT_MAX + 1] = {};
  unsigned alen = 0;
  char varn[VARN_MAX] = {};
  unsigned varlen = 0;
  char val[VAL_MAX] = {};
  unsigned vallen = 0;
  bool rescan = false;
  bool error = false;

  int run();
  void step(int c);
  void fail(const char *msg);
  void directive();
  void keyseq_char(int c);
  void add_key(unsigned char byte, int code);
  void add_binding(int action);
  void add_setting();
};

void
compiler::fail(const char *msg)
{
  syntax_error(filename, lnum, "%s", msg);
  error = true;
}

void
compiler::directive()
{
  // The name must follow the # directly: "#info" switches section, while "# info" is an ordinary
  // comment. stop sets the byte that init_sections reserves at the head of a key section; the var
  // section has no such byte.
  std::string_view text(comment, clen);
  if (text == "info")
    section = info;
  else if (text == "echo-area")
    section = ea;
  else if (text == "var")
    section = var;
  else if (text == "stop" && section != var)
    sections[section].data[0] = 1;
}

// Appends one key byte, taking the pending Meta flag, and the code after a
// marker; a bare marker byte gets the C-k code so the reader never pairs it
// with the next key.
void
compiler::add_key(unsigned char byte, int code)
{
  if (meta)
    byte |= 0x80;
  meta = false;
  if (code < 0 && (byte & 0x7F) == SK_MARKER)
    code = SK_CTRL_K;
  // Both bytes of a pair must fit together: with slen at 19 a plain key still fits, a special key
  // does not.
  unsigned need = code < 0 ? 1 : 2;
  if (slen + need > SEQ_MAX) {
    fail(_("key sequence too long"));
    return;
  }
  seq[slen++] = static_cast<char>(byte);
  if (code >= 0)
    seq[slen++] = static_cast<char>(code);
}

void
compiler::keyseq_char(int c)
{
  switch (seqstate) {
  case normal:
    if (isspace(c)) {
      if (slen == 0)
        fail(_("missing key sequence"));
      else {
        // got_keyseq must see this character too, since a newline here means the action name is
        // missing.
        state = got_keyseq;
        rescan = true;
      }
    } else if (c == '\\')
      seqstate = slosh;
    else if (c == '^')
      seqstate = control;
    else
      add_key(c, -1);
    break;

  case slosh:
    seqstate = normal;
    switch (c) {
    case 'b':
      add_key('\b', -1);
      break;
    case 'e':
      add_key(0x1B, -1);
      break;
    case 'n':
      add_key('\n', -1);
      break;
    case 'r':
      add_key('\r', -1);
      break;
    case 't':
      add_key('\t', -1);
      break;
    case 'm':
      meta = true;
      break;
    case 'k':
      seqstate = special_key;
      break;
    default:
      if (c >= '0' && c <= '7') {
        seqstate = octal;
        ocnt = 1;
        oval = c - '0';
      } else
        add_key(c, -1);
    }
    break;

  // Up to three digits build the value: \101 goes 1, 8, 65, which is A. In \12x the x ends the
  // number at 10 and is read again as the next key.
  case octal:
    if (c >= '0' && c <= '7' && ocnt < 3) {
      oval = static_cast<unsigned char>(oval * 8 + (c - '0'));
      ocnt++;
      if (ocnt < 3)
        break;
    } else
      rescan = true;
    seqstate = normal;
    if (oval == 0)
      fail(_("NUL character (\\000) not permitted"));
    else
      add_key(oval, -1);
    break;

  // The code is the letter's place counted from 1, so \kr gives 1 and \kx gives 9. Any other
  // character means a plain \k: C-k is stored and the character is read again.
  case special_key: {
    static const char letters[] = "rludUDhex";
    const char *p = c ? strchr(letters, c) : nullptr;
    seqstate = normal;
    if (p)
      add_key(SK_MARKER, static_cast<int>(p - letters) + 1);
    else {
      add_key(SK_MARKER, SK_CTRL_K);
      rescan = true;
    }
    break;
  }

  case control:
    seqstate = normal;
    // The mask makes ^a and ^A both 1; ^@ gives 0, which would end the stored sequence early.
    if ((c & 0x1F) == 0) {
      syntax_error(filename, lnum, _("NUL character (^%c) not permitted"), c);
      error = true;
    } else
      add_key(c & 0x1F, -1);
    break;
  }
}

void
compiler::add_binding(int action)
{
  struct sect *s = &sections[section];
  // The 2 counts the NUL and the action byte. Testing the whole record first keeps the three
  // appends from leaving half of one.
  if (s->cur + slen + 2 > SECT_MAX) {
    fail(_("section too long"));
    return;
  }
  char code = static_cast<char>(action);
  add_to_section(s, seq, slen);
  add_to_section(s, "", 1);
  add_to_section(s, &code, 1);
}

// Stores name, NUL, value, NUL; "name=" is accepted and stores an empty value.
void
compiler::add_setting()
{
  struct sect *s = &sections[var];
  if (s->cur + varlen + vallen + 2 > SECT_MAX) {
    fail(_("section too long"));
    return;
  }
  add_to_section(s, varn, varlen);
  add_to_section(s, "", 1);
  add_to_section(s, val, vallen);
  add_to_section(s, "", 1);
}

void
compiler::step(int c)
{
  // A NUL would cut a key sequence, name or value short in the key file.
  if (c == 0 && state != start_of_comment && state != in_trailing_comment) {
    fail(_("NUL character (\\000) not permitted"));
    return;
  }

  switch (state) {
  case start_of_line:
    if (c == '#') {
      state = start_of_comment;
      clen = 0;
    } else if (c != '\n') {
      // The section in force decides how the line is parsed, so a directive affects the lines
      // after it.
      if (section == var) {
        state = get_varname;
        varlen = 0;
      } else {
        state = get_keyseq;
        seqstate = normal;
        slen = 0;
        meta = false;
      }
      rescan = true;
    }
    break;

  case start_of_comment:
    if (c == '\n') {
      directive();
      state = start_of_line;
    } else if (clen < COMMENT_MAX)
      comment[clen++] = static_cast<char>(c);
    break;

  case in_trailing_comment:
    if (c == '\n')
      state = start_of_line;
    break;

  case get_keyseq:
    keyseq_char(c);
    break;

  case got_keyseq:
    if (c == '\n')
      fail(_("missing action name"));
    else if (!isspace(c)) {
      state = get_action;
      alen = 0;
      rescan = true;
    }
    break;

  case get_action:
    if (isspace(c)) {
      act[alen] = '\0';
      int action = lookup_action(act);
      if (action < 0) {
        syntax_error(filename, lnum, _("unknown action `%s'"), act);
        error = true;
      } else {
        add_binding(action);
        state = got_action;
        rescan = true;
      }
    } else if (alen < ACT_MAX)
      act[alen++] = static_cast<char>(c);
    else
      fail(_("action name too long"));
    break;

  // The text after a # here is skipped without being collected, so a directive has to stand on a
  // line of its own.
  case got_action:
    if (c == '\n')
      state = start_of_line;
    else if (c == '#')
      state = in_trailing_comment;
    else if (!isspace(c)) {
      syntax_error(filename, lnum, _("extra characters following action `%s'"), act);
      error = true;
    }
    break;

  case get_varname:
    if (c == '=') {
      if (varlen == 0)
        fail(_("missing variable name"));
      else {
        state = get_value;
        vallen = 0;
      }
    } else if (isspace(c))
      fail(_("missing `=' immediately after variable name"));
    else if (varlen < VARN_MAX)
      varn[varlen++] = static_cast<char>(c);
    else
      fail(_("variable name too long"));
    break;

  case get_value:
    // Blanks, # and further = signs are part of the value; only a newline ends it.
    if (c == '\n') {
      add_setting();
      state = start_of_line;
    } else if (vallen < VAL_MAX)
      val[vallen++] = static_cast<char>(c);
    else
      fail(_("value too long"));
    break;
  }
}

int
compiler::run()
{
  bool line_start = true;
  int c = EOF;
  while (!error) {
    if (!rescan) {
      // A read error also gives EOF, and run then still returns 1, so the caller has to test
      // ferror.
      c = getc(fp);
      if (c == EOF)
        break;
      // Count physical lines, so a line continued by an escaped newline
      // still reports faults on the line where they stand.
      if (line_start)
        lnum++;
      line_start = c == '\n';
    }
    rescan = false;
    step(c);
  }
  return !error;
}

}  // namespace

int
compile(FILE *fp, const char *filename, struct sect *sections)
{
  init_sections(sections);
  // The braces set the first three members by position; the others take their default
  // initialisers.
  compiler state_of_compile{fp, filename, sections};
  return state_of_compile.run();
}
