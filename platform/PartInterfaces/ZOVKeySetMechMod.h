/*
 * Declares static key getters from one list of accessor and attribute names, so a getter's suffix
 * and the attribute it stands for are kept side by side.
 */
#ifndef ZOVKeySetMechMod_h
#define ZOVKeySetMechMod_h
// Attribute keys of the mechanical modeler's generic features ("MechMod.feat"). Same rules as
// ZOVKeySetPym.
#include "ZOVISpecAttrAccess.h"

// The underscore in MechanicalFeature_FtrList belongs to the attribute name _FtrList and is no
// separator; the other accessors join their two parts directly.
#define ZOV_KEYSET_MECHMOD(X)                                                              \
  X(MechanicalFeature_FtrList, "_FtrList")                                                 \
  X(MechanicalShapeFeatureResultIN, "ResultIN")                                            \
  X(MechanicalShapeFeatureResultOUT, "ResultOUT")                                          \
  X(MfSolidGeomActivity, "Activity")                                                       \
  X(MfSolidGeomBody, "Body")                                                               \
  X(MechanicalToolPolarity, "Polarity")

class ZOV_EXPORT ZOVKeySetMechMod {
 public:
#define ZOV_KEYSET_ACCESSOR(acc, name) static ZOVISpecAttrKey* GetKey##acc(ZOVISpecAttrAccess* iAccess = nullptr);
  ZOV_KEYSET_MECHMOD(ZOV_KEYSET_ACCESSOR)
#undef ZOV_KEYSET_ACCESSOR
};

#endif
