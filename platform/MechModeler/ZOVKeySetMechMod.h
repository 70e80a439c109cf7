#ifndef ZOVKeySetMechMod_h
#define ZOVKeySetMechMod_h
// Attribute keys of the mechanical modeler's generic features ("MechMod.feat"). Same rules as
// ZOVKeySetPym, except that the accessors' names are not built from the start-up: each line names
// the start-up of "MechMod.feat" that declares the attribute (or a super-type of it).
#include "ZOVISpecAttrAccess.h"

#define ZOV_KEYSET_MECHMOD(X)                                                              \
  X(MechanicalFeature_FtrList, MechanicalShapeFeature, "_FtrList")                         \
  X(MechanicalShapeFeatureResultIN, MechanicalShapeFeature, "ResultIN")                   \
  X(MechanicalShapeFeatureResultOUT, MechanicalShapeFeature, "ResultOUT")                 \
  X(MechanicalShapeFeature_Shape, MechanicalShapeFeature, "_Shape")                        \
  X(MfSolidGeomActivity, MechanicalShapeFeature, "Activity")                               \
  X(MfSolidGeomBody, MfSolidGeom, "Body")                                                  \
  X(MechanicalToolPolarity, MechanicalTool, "Polarity")

class ZOV_EXPORT ZOVKeySetMechMod {
 public:
#define ZOV_KEYSET_ACCESSOR(acc, type, name) static ZOVISpecAttrKey* GetKey##acc(ZOVISpecAttrAccess* iAccess = nullptr);
  ZOV_KEYSET_MECHMOD(ZOV_KEYSET_ACCESSOR)
#undef ZOV_KEYSET_ACCESSOR
};

#endif
