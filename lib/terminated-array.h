// Arrays that end with a null entry and grow by a fixed number of slots,
// kept beside a count of entries and a count of slots: the reader's lists
// of nodes, files, references, tags, windows and names.
#ifndef SCRIVEL_LIB_TERMINATED_ARRAY_H
#define SCRIVEL_LIB_TERMINATED_ARRAY_H

#include <cstddef>
#include <type_traits>

#include "xalloc.h"

// Makes room for one more entry and the null after it, growing the array
// by step slots when it is full; true when it grew, so that arrays kept in
// step with it can grow to the same number of slots.
template <typename T, typename N>
bool
grow_terminated_array(T *&array, N count, N &slots, typename std::common_type<N>::type step)
{
  if (count + 2 < slots)
    return false;
  // A step too small for the entry and its null is taken again.
  do
    slots += step;
  while (count + 2 > slots);
  array = static_cast<T *>(xrealloc(array, static_cast<size_t>(slots) * sizeof(T)));
  return true;
}

// Stores item at index count, which it advances, with a null entry after it.
template <typename T, typename N>
void
append_terminated(T *&array, N &count, N &slots, typename std::common_type<T>::type item,
                  typename std::common_type<N>::type step)
{
  grow_terminated_array(array, count, slots, step);
  array[count++] = item;
  array[count] = T();
}

#endif
