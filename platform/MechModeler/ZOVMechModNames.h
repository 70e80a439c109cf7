#ifndef ZOVMechModNames_h
#define ZOVMechModNames_h
// Names of the mechanical modeler: generic start-ups of "MechMod.feat", attribute names of
// mechanical features, tool polarities.
#include "ZOVTypes.h"

// Catalogs.
#define ZOVMechModCatalog "MechMod.feat"

// Generic start-ups (types) of "MechMod.feat".
extern ZOV_EXPORT const char MfSolidGeom[];          // "MfSolidGeom": a result-out holding bodies
extern ZOV_EXPORT const char MfFormFeature[];        // "MechanicalFormFeature"
extern ZOV_EXPORT const char MfContextualFeature[];  // "MechanicalContextualFeature"
extern ZOV_EXPORT const char MfShapeFeature[];       // "MechanicalShapeFeature"
extern ZOV_EXPORT const char MfInternalFeature[];    // "MechanicalInternalFeature"
extern ZOV_EXPORT const char MfGeom3D[];             // "GeometricalElement3D"
extern ZOV_EXPORT const char MfMechanicalFeature[];  // "MechanicalFeature": root of mechanical types
extern ZOV_EXPORT const char MfPart[];               // "MechanicalPart"
extern ZOV_EXPORT const char MfTool[];               // "MechanicalTool": a body (solid tool)
extern ZOV_EXPORT const char MfHybridBody[];         // "HybridBody"
extern ZOV_EXPORT const char MfGeometricalSet[];     // "GeometricalSet"
extern ZOV_EXPORT const char MfOrderedGeometricalSet[];  // "OrderedGeometricalSet"
extern ZOV_EXPORT const char MfFeatExt[];            // "FeatExt"
extern ZOV_EXPORT const char MfAttributeHolder[];    // "PartAttributeHolder"

// Attribute names of mechanical features.
extern ZOV_EXPORT const char MaFtrList[];      // "_FtrList": the feature's own sub-results (list of components)
extern ZOV_EXPORT const char MaResultOUT[];    // "ResultOUT"
extern ZOV_EXPORT const char MaResultIN[];     // "ResultIN"
extern ZOV_EXPORT const char MaActivity[];     // "Activity"
extern ZOV_EXPORT const char MaBody[];         // "Body": the bodies held by a result (list of objects)
extern ZOV_EXPORT const char MaConfiguration[];  // "_SoftConfig": the stored software configuration
extern ZOV_EXPORT const char MaSolidDeactivateWithResult[];  // "_SolidDeactivateWithResult"

// Polarities of tools and shape features.
extern ZOV_EXPORT const char PrtAdd[];     // "PrtAdd"
extern ZOV_EXPORT const char PrtRemove[];  // "PrtRemove"
extern ZOV_EXPORT const char PrtNone[];    // "None"

#endif
