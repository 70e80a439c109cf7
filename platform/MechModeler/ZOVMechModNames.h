#ifndef ZOVMechModNames_h
#define ZOVMechModNames_h
// Names of the mechanical modeler: generic start-ups of "MechMod.feat", attribute names of
// mechanical features, tool polarities.
#include "ZOVTypes.h"

// Catalogs.
#define ZOVMechModCatalog "MechMod.feat"

// Generic start-ups (types) of "MechMod.feat": MfSolidGeom is a result-out holding bodies,
// MfMechanicalFeature the root of mechanical types, MfTool a body (solid tool). The registry test
// checks every name of the list against the catalog.
#define ZOV_MECHMOD_STARTUP_NAMES(X)                                                        \
  X(MfSolidGeom, "MfSolidGeom") X(MfFormFeature, "MechanicalFormFeature")                   \
  X(MfContextualFeature, "MechanicalContextualFeature") X(MfShapeFeature, "MechanicalShapeFeature") \
  X(MfInternalFeature, "MechanicalInternalFeature") X(MfGeom3D, "GeometricalElement3D")     \
  X(MfMechanicalFeature, "MechanicalFeature") X(MfPart, "MechanicalPart") X(MfTool, "MechanicalTool") \
  X(MfHybridBody, "HybridBody") X(MfFunctionalBody, "FunctionalBody") X(MfGeometricalSet, "GeometricalSet") \
  X(MfOrderedGeometricalSet, "OrderedGeometricalSet") X(MfFeatExt, "FeatExt")               \
  X(MfAttributeHolder, "PartAttributeHolder") X(MfTessellation, "Tessellation")
#define ZOV_DECLARE_MECHMOD_NAME(n, text) extern ZOV_EXPORT const char n[];
ZOV_MECHMOD_STARTUP_NAMES(ZOV_DECLARE_MECHMOD_NAME)
#undef ZOV_DECLARE_MECHMOD_NAME

// Attribute names of mechanical features.
extern ZOV_EXPORT const char MaFtrList[];      // "_FtrList": the feature's own sub-results (list of components)
extern ZOV_EXPORT const char MaResultOUT[];    // "ResultOUT"
extern ZOV_EXPORT const char MaResultIN[];     // "ResultIN"
extern ZOV_EXPORT const char MaActivity[];     // "Activity"
extern ZOV_EXPORT const char MaBody[];         // "Body": the bodies held by a result (list of objects)
extern ZOV_EXPORT const char MaConfiguration[];  // "_SoftConfig": the stored software configuration
extern ZOV_EXPORT const char MaSolidDeactivateWithResult[];  // "_SolidDeactivateWithResult"

// Polarities of tools and shape features. "PrtRemove" and "PrtAssemble" are also types of the part
// library's boolean operations: the super-types of its start-ups "Remove" and "Assemble".
extern ZOV_EXPORT const char PrtAdd[];       // "PrtAdd"
extern ZOV_EXPORT const char PrtRemove[];    // "PrtRemove"
extern ZOV_EXPORT const char PrtAssemble[];  // "PrtAssemble"
extern ZOV_EXPORT const char PrtNone[];    // "None"

#endif
