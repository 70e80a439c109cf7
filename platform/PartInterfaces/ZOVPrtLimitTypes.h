#ifndef ZOVPrtLimitTypes_h
#define ZOVPrtLimitTypes_h
// The vocabulary of the limits of the sketch-based features (pads, pockets, multi-prisms, holes,
// revolutions, sweeps): type codes with their recipe names, limiting modes and support types.
#include <cstring>

// Limit type codes (GetLimitType).
enum ZOVPrtLimitTypeCode {
  ZOVPrtLimitNone = -1,         // no type parameter
  ZOVPrtLimitLength = 0,        // a length
  ZOVPrtLimitUpToNext = 1,      // the current solid
  ZOVPrtLimitUpToLast = 2,      // the current solid
  ZOVPrtLimitUpToPlane = 3,     // a plane
  ZOVPrtLimitUpToSurface = 4,   // a surface, a face, a body
  ZOVPrtLimitUpThruNext = 5,    // the current solid
  ZOVPrtLimitUntil = 6          // the body entering the owning feature
};

// Limiting modes (GetLimitingMode) and support types (GetLimitingSupportType).
enum ZOVPrtLimitingMode {
  ZOVPrtLimitingLength = 0,
  ZOVPrtLimitingElement = 1,
  ZOVPrtLimitingSolidNext = 2,
  ZOVPrtLimitingSolidLast = 3,
  ZOVPrtLimitingSolidThruNext = 4
};
enum ZOVPrtLimitingSupport { ZOVPrtLimitingOnGeometry = 0, ZOVPrtLimitingOnSolid = 2 };

// Recipe names of the type codes 0 to 6, in code order.
inline constexpr const char* ZOVPrtLimitTypeRecipeNames[] = {"dimension",     "up_to_next",  "up_to_last", "up_to_plane",
                                                             "up_to_surface", "through_all", "until"};
inline constexpr int ZOVPrtLimitTypeCount = sizeof ZOVPrtLimitTypeRecipeNames / sizeof *ZOVPrtLimitTypeRecipeNames;

// Value names of the knowledge enumerations of the limit types, in code order: codes 0 to 5 sit at
// positions 1 to 6 (holes name code 0 "Blind"); an enumeration that stores code 6 names it "Until".
inline constexpr const char* ZOVPrtLimitTypeValueNames[] = {"Dimension",   "UpToNext",   "UpToLast", "UpToPlane",
                                                            "UpToSurface", "UpThruNext", "Until"};

inline bool ZOVPrtIsLimitTypeCode(int iCode) { return iCode >= ZOVPrtLimitLength && iCode <= ZOVPrtLimitUntil; }
// The recipe name of a type code; null for any other code.
inline const char* ZOVPrtLimitTypeRecipeName(int iCode) {
  return ZOVPrtIsLimitTypeCode(iCode) ? ZOVPrtLimitTypeRecipeNames[iCode] : nullptr;
}
// The type code of a recipe name; ZOVPrtLimitNone for an unknown name.
inline ZOVPrtLimitTypeCode ZOVPrtLimitTypeOfRecipeName(const char* iName) {
  for (int code = 0; iName && code < ZOVPrtLimitTypeCount; ++code)
    if (std::strcmp(iName, ZOVPrtLimitTypeRecipeNames[code]) == 0) return static_cast<ZOVPrtLimitTypeCode>(code);
  return ZOVPrtLimitNone;
}

#endif
