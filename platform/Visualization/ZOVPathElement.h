#ifndef ZOVPathElement_h
#define ZOVPathElement_h
// The path of a picked element: the objects from the root (the part) down to the leaf (the
// element itself, such as the B-rep access of a picked face). The path holds a reference to
// each object.
#include <vector>
#include "ZOVBaseUnknown.h"
#include "ZOVLists.h"

class ZOV_EXPORT ZOVPathElement : public ZOVBaseUnknown {
 public:
  ZOVPathElement();
  explicit ZOVPathElement(ZOVBaseUnknown* iRoot);
  ZOVPathElement(const ZOVPathElement& iOther);
  ~ZOVPathElement() override;

  // Appends an object below the current leaf (iFlag unused); a null object is ignored.
  void AddChildElement(ZOVBaseUnknown* iObject, int iFlag = 0);
  // Root and leaf exchange places (the order of the objects is reversed).
  void Reverse();
  int GetSize() const { return (int)_objects.size(); }
  // The object at a position from 0 (the root), borrowed; null outside.
  ZOVBaseUnknown* operator[](int iPosition) const;

  enum SearchDirection { FromLeafToRoot = 0, FromRootToLeaf = 1 };
  // The first object of the path that answers the interface of that name (the object answering it)
  // or, for a name that is no interface, that is of that class: one reference for the caller
  // (query the interface from it); null when none.
  ZOVBaseUnknown* SearchObject(const char* iClassOrInterface, SearchDirection iDirection = FromLeafToRoot) const;

  // Walk from the leaf towards the root: InitToLeafElement gives the leaf, each NextFatherElement
  // the object above the last one given (null past the root). Borrowed.
  ZOVBaseUnknown* InitToLeafElement();
  ZOVBaseUnknown* NextFatherElement();
  // Walk from the root towards the leaf: InitToTopElement gives the root, each NextChildElement the
  // object below the last one given (null past the leaf). Borrowed.
  ZOVBaseUnknown* InitToTopElement();
  ZOVBaseUnknown* NextChildElement();

 private:
  ZOVPathElement& operator=(const ZOVPathElement&) = delete;
  std::vector<ZOVBaseUnknown*> _objects;  // strong
  int _cursor = -1;
};

typedef ZOVListPtr<ZOVPathElement> ZOVListPtrZOVPathElement;

#endif
