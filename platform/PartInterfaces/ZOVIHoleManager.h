#ifndef ZOVIHoleManager_h
#define ZOVIHoleManager_h
// A hole's manager: the objects handed to the hole (callouts, annotations, features that follow
// it), each with the value it was handed with. Answered by holes; the objects are held while the
// hole lives and are not stored with the part.
#include "ZOVClassMacros.h"
#include "ZOVISpecObject.h"

#define ZOVIHoleManager_OPS(X)                                                                     \
  /* Appends the objects held, in the order they were handed; S_OK. */                           \
  X(HRESULT, ListManagedObjects, (ZOVListValZOVISpecObject_var & ioObjects), (ioObjects))         \
  /* Mode 0 hands the object over with the value (a held object takes the new value), mode 1     \
     takes it back; oPosition is its position from 1 (0 once taken back), oCount the number held. \
     S_OK; E_INVALIDARG for a null object or another mode; E_FAIL for mode 1 on an object not     \
     held. */                                                                                    \
  X(HRESULT, ManageObject, (ZOVISpecObject * iObject, int& oPosition, int& oCount, int iMode, int iValue), \
    (iObject, oPosition, oCount, iMode, iValue))                                                 \
  /* S_OK when the manager can take objects: the hole belongs to a feature container. */        \
  X(HRESULT, CanManage, (), ())                                                                  \
  /* The value an object was handed with; E_FAIL for an object not held. */                      \
  X(HRESULT, GetManagedValue, (ZOVISpecObject * iObject, int& oValue), (iObject, oValue))
#define ZOVIHoleManager_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIHoleManager_OPS(X)
ZOVDeclareInterface(ZOVIHoleManager, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIHoleManager_OPS,
                    "{561C2962-6EFA-11D6-BEC5-0003479EC69D}")

#endif
