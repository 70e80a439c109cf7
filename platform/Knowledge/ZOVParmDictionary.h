#ifndef ZOVParmDictionary_h
#define ZOVParmDictionary_h
// The dictionary of knowledge types: the magnitudes "Length" and "Angle", the plain types
// (Real, Integer, Boolean, String, List, Feature) and the enumerations declared at run time.
// Type objects live as long as the process; pointers handed out are borrowed (never release).
#include "ZOVIVogType.h"

class ZOVIVogArgDesc;
typedef ZOVVar<ZOVIVogArgDesc> ZOVIVogArgDesc_var;

class ZOV_EXPORT ZOVParmDictionary {
 public:
  static ZOVIVogMagnitude* LengthType();
  static ZOVIVogMagnitude* AngleType();
  static ZOVIVogType* RealType();
  static ZOVIVogType* IntegerType();
  static ZOVIVogType* BooleanType();
  static ZOVIVogType* StringType();
  static ZOVIVogType* ListType();
  static ZOVIVogType* FeatureType();

  // Magnitude by name, case ignored ("Length", "LENGTH", "Angle"); null when unknown.
  static ZOVIVogMagnitude* FindMagnitude(const char* iName);
  // Any type by name, case ignored: magnitudes, plain types, enumerations; null when unknown.
  static ZOVIVogType* FindType(const char* iName);
  // Type of a parameter kind (ZOVVogParmKind); null for ZOVVogKindEnum and unknown kinds.
  static ZOVIVogType* TypeOfKind(int iKind);

  // Declares an enumeration of that name and value names (at least one, all distinct and not
  // empty). Declaring again with the same values gives the same enumeration; a name already
  // used by another type, or bad values, give null.
  static ZOVIEnumere* CreateEnumereType(const char* iName, const ZOVListValZOVUnicodeString& iValues);
  static ZOVIEnumere* FindEnumereType(const char* iName);

  // Parameter factory of no container: what it makes stands alone (borrowed; lives with the
  // process).
  static ZOVIVogParmFactory* GetVolatileFactory();

  // An argument of a function (ZOVIVogFunction::AddArgument); NULL_var for an empty name or a null
  // type.
  static ZOVIVogArgDesc_var CreateArg(const ZOVUnicodeString& iName, ZOVIVogType* iType, int iMode);

  // Unit of a length or angle symbol or name ("mm", "in", "deg", "RADIAN"), case ignored, with
  // its magnitude; null when no magnitude has it.
  static ZOVIVogUnit* FindUnit(const char* iSymbolOrName, ZOVIVogMagnitude** oMagnitude = nullptr);
};

#endif
