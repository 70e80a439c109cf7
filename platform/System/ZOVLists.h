#ifndef ZOVLists_h
#define ZOVLists_h
// 1-based value lists, pointer lists and raw collections.
#include <algorithm>
#include <vector>
#include "ZOVTypes.h"

class ZOVUnicodeString;

// Throws ZOVErrListIndex (a host error the caller can catch and flush).
[[noreturn]] ZOV_EXPORT void ZOVThrowListIndexError();

// Positions are 1-based; a position out of range throws ZOVErrListIndex.
template <class T>
class ZOVListVal {
 public:
  ZOVListVal() = default;
  explicit ZOVListVal(int iReserve) { _v.reserve(iReserve > 0 ? iReserve : 0); }
  int Size() const { return (int)_v.size(); }
  void Append(const T& iValue) { _v.push_back(iValue); }
  void Append(const ZOVListVal& iOther) { _v.insert(_v.end(), iOther._v.begin(), iOther._v.end()); }
  void InsertAt(int iPos, const T& iValue) {
    if (iPos < 1 || iPos > Size() + 1) Out();
    _v.insert(_v.begin() + (iPos - 1), iValue);
  }
  T& operator[](int iPos) {
    if (iPos < 1 || iPos > Size()) Out();
    return _v[iPos - 1];
  }
  const T& operator[](int iPos) const {
    if (iPos < 1 || iPos > Size()) Out();
    return _v[iPos - 1];
  }
  // Position of the first value equal to iValue from iFrom on, or 0.
  int Locate(const T& iValue, int iFrom = 1) const {
    for (int i = std::max(iFrom, 1); i <= Size(); ++i)
      if (_v[i - 1] == iValue) return i;
    return 0;
  }
  // Removes the first equal value; returns its former position or 0.
  int RemoveValue(const T& iValue) {
    int p = Locate(iValue);
    if (p) _v.erase(_v.begin() + (p - 1));
    return p;
  }
  void RemovePosition(int iPos) {
    if (iPos < 1 || iPos > Size()) Out();
    _v.erase(_v.begin() + (iPos - 1));
  }
  // Keeps the first of equal values; returns the number removed.
  int RemoveDuplicates() {
    int removed = 0;
    for (int i = 1; i <= Size(); ++i)
      for (int j = Size(); j > i; --j)
        if (_v[j - 1] == _v[i - 1]) {
          _v.erase(_v.begin() + (j - 1));
          ++removed;
        }
    return removed;
  }
  void RemoveAll() { _v.clear(); }
  void Swap(int iPos1, int iPos2) {
    if (iPos1 < 1 || iPos1 > Size() || iPos2 < 1 || iPos2 > Size()) Out();
    std::swap(_v[iPos1 - 1], _v[iPos2 - 1]);
  }
  void Reverse() { std::reverse(_v.begin(), _v.end()); }
  typename std::vector<T>::iterator begin() { return _v.begin(); }
  typename std::vector<T>::iterator end() { return _v.end(); }
  typename std::vector<T>::const_iterator begin() const { return _v.begin(); }
  typename std::vector<T>::const_iterator end() const { return _v.end(); }
  bool operator==(const ZOVListVal& o) const { return _v == o._v; }

 private:
  [[noreturn]] static void Out();
  std::vector<T> _v;
};

template <class T>
void ZOVListVal<T>::Out() {
  ZOVThrowListIndexError();
}

template <class T>
using ZOVListPtr = ZOVListVal<T*>;

template <class T>
class ZOVRawColl : public ZOVListVal<T> {
 public:
  using ZOVListVal<T>::ZOVListVal;
  void Sort() { std::sort(this->begin(), this->end()); }
  // Ascending, as Sort.
  void QuickSort() { Sort(); }
};

typedef ZOVRawColl<int> ZOVRawCollint;
typedef ZOVRawColl<double> ZOVRawColldouble;
typedef ZOVRawColl<void*> ZOVRawCollPV;

#endif
