#include "keys/command-list.h"

const FUNCTION_KEY function_key_array[] = {
#define INFO_FUNCTION_KEY(n, name, func, doc) {name, (n)},
    INFO_COMMAND_LIST(INFO_FUNCTION_KEY)
#undef INFO_FUNCTION_KEY
        {nullptr, 0},
};
