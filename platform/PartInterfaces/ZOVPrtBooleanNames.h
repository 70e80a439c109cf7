#ifndef ZOVPrtBooleanNames_h
#define ZOVPrtBooleanNames_h
// Names of the boolean operations between bodies and of the close surface: start-up types of
// "Pym.feat", attribute names, trim face-list kinds and option attributes.
#include "ZOVTypes.h"

// Start-up types.
extern ZOV_EXPORT const char PrtBooleanOperation[];  // "BooleanOperation"
extern ZOV_EXPORT const char strAdd[];               // "Add"
extern ZOV_EXPORT const char strAssemble[];          // "Assemble"
extern ZOV_EXPORT const char PrtIntersect[];         // "Intersect"
extern ZOV_EXPORT const char strRemove[];            // "Remove"
extern ZOV_EXPORT const char PrtTrim[];              // "Trim"

// Attribute names of a boolean operation.
extern ZOV_EXPORT const char PrtToolList[];  // "ToolList"
extern ZOV_EXPORT const char PrtContext[];   // "Context"
extern ZOV_EXPORT const char PrtOpe2[];      // "Ope2"

// Kinds of trim face lists (the texts are the attribute names of the lists).
extern ZOV_EXPORT const char PrtRemoveFaces[];             // "RemoveFacesList"
extern ZOV_EXPORT const char PrtKeepFaces[];               // "KeepFacesList"
extern ZOV_EXPORT const char PrtRemoveByAdjacentFaces[];   // "RemoveByAdjacentFacesList"
extern ZOV_EXPORT const char PrtAdjacentForRemoveFaces[];  // "AdjacentForRemoveFacesList"
extern ZOV_EXPORT const char PrtKeepByAdjacentFaces[];     // "KeepByAdjacentFacesList"
extern ZOV_EXPORT const char PrtAdjacentForKeepFaces[];    // "AdjacentForKeepFacesList"

// Option attributes found by name.
extern ZOV_EXPORT const char PrtColorMode[];           // "ColorMode"
extern ZOV_EXPORT const char PrtSimplificationMode[];  // "SimplificationMode"
extern ZOV_EXPORT const char PrtNoSimplifBoolClose[];  // "NoSimplifBoolClose"

// Message identifier of the operator error of a polyhedral body mixed with an exact one.
extern ZOV_EXPORT const char PrtMixPolyExactInputs[];  // "TopObInMixPolyExactInputs"

#endif
