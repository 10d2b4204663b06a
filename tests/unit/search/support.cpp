// The screen tests' test terminal and output capture serve these tests too.
#include "../screen/screen_support.cpp"
