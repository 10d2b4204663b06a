/*
 * Hands the shared decoder a null limit, so the string's NUL bounds each decode.
 */
#include "mbuiter.h"

#include "mbdecode.h"

void
mbuiter_multi_next(mbui_iterator_t *iter)
{
  if (iter->next_done)
    return;
  mbchar_decode(iter->cur, iter->in_shift, iter->state, nullptr);
  iter->next_done = true;
}
