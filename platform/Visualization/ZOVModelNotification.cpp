#include "ZOVModelNotification.h"

ZOVModelNotification::ZOVModelNotification(Kind iKind, ZOVBaseUnknown* iObject) : _kind(iKind), _object(iObject) {}
ZOVModelNotification::~ZOVModelNotification() = default;

ZOVCreate::ZOVCreate(ZOVBaseUnknown* iObject, ZOVBaseUnknown* iFather)
    : ZOVModelNotification(Create, iObject), _father(iFather) {}

ZOVDelete::ZOVDelete(ZOVBaseUnknown* iObject) : ZOVModelNotification(Delete, iObject) {}
ZOVMuiRemoveConstraint::ZOVMuiRemoveConstraint(ZOVBaseUnknown* iObject)
    : ZOVModelNotification(RemoveConstraint, iObject) {}
