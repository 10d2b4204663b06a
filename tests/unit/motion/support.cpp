// The screen tests' test terminal, output capture and test nodes serve the
// motion tests too.
#include "../screen/screen_support.cpp"
