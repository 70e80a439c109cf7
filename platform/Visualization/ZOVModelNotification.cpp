/*
 * Each constructor hands its own kind up to the base, so a receiver can tell the notifications
 * apart through GetKind before it casts.
 */
#include "ZOVModelNotification.h"

ZOVModelNotification::ZOVModelNotification(Kind iKind, ZOVBaseUnknown* iObject) : _kind(iKind), _object(iObject) {}
ZOVModelNotification::~ZOVModelNotification() = default;

ZOVCreate::ZOVCreate(ZOVBaseUnknown* iObject, ZOVBaseUnknown* iFather)
    : ZOVModelNotification(Create, iObject), _father(iFather) {}

ZOVDelete::ZOVDelete(ZOVBaseUnknown* iObject) : ZOVModelNotification(Delete, iObject) {}
ZOVMuiRemoveConstraint::ZOVMuiRemoveConstraint(ZOVBaseUnknown* iObject)
    : ZOVModelNotification(RemoveConstraint, iObject) {}

ZOVModify::ZOVModify(ZOVBaseUnknown* iObject, const IID& iInterface, int iFlag)
    : ZOVModify(Modify, iObject, iInterface, iFlag) {}
// Lets a derived class report its own kind while sharing the interface and flag stored here.
ZOVModify::ZOVModify(Kind iKind, ZOVBaseUnknown* iObject, const IID& iInterface, int iFlag)
    : ZOVModelNotification(iKind, iObject), _interface(iInterface), _flag(iFlag) {}

// The flag is fixed at 1, so an update also asks for a redraw.
ZOVModifyUpdate::ZOVModifyUpdate(ZOVBaseUnknown* iObject, const IID& iInterface)
    : ZOVModify(ModifyUpdate, iObject, iInterface, 1) {}

// Only the object is held; the material must outlive the notification.
ZOVModifyVisMaterial::ZOVModifyVisMaterial(ZOVBaseUnknown* iObject, ZOVGraphicMaterial* iMaterial, int iFlag)
    : ZOVModelNotification(ModifyVisMaterial, iObject), _material(iMaterial), _flag(iFlag) {}
