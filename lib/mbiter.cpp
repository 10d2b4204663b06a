/*
 * Hands the shared decoder the range's end, so decoding never reads past it.
 */
#include "mbiter.h"

#include "mbdecode.h"

void
mbiter_multi_next(mbi_iterator_t *iter)
{
  if (iter->next_done)
    return;
  mbchar_decode(iter->cur, iter->in_shift, iter->state, iter->limit);
  iter->next_done = true;
}
