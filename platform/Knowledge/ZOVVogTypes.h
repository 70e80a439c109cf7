#ifndef ZOVVogTypes_h
#define ZOVVogTypes_h
// Basic types of the knowledge engine: its boolean, parameter kinds, access levels, bound kinds,
// value-check answers, unit constants and the forward declarations of its interfaces.
//
// Values. The engine's own (knowledge) values are SI: metres for lengths, radians for angles.
// Stored values (ZOVIParmAsStored) are those of the model: millimetres and degrees. The one
// conversion between them is the magnitude's (ZOVIVogMagnitude::ValueToStored, StoredToValue).
// Manipulator bounds and steps, and the initial values given to the parameter factory, are
// stored values.
#include "ZOVInterface.h"
#include "ZOVLists.h"
#include "ZOVUnicodeString.h"

class ZOV_EXPORT ZOVVog {
 public:
  enum Boolean { False = 0, True = 1 };
};

// Kind of a parameter's value.
enum ZOVVogParmKind {
  ZOVVogKindUnknown = 0,
  ZOVVogKindLength = 1,   // magnitude "Length": knowledge value in m, stored in mm
  ZOVVogKindAngle = 2,    // magnitude "Angle": knowledge value in rad, stored in deg
  ZOVVogKindReal = 3,     // dimensionless real
  ZOVVogKindInteger = 4,
  ZOVVogKindBoolean = 5,  // 0 or 1
  ZOVVogKindString = 6,
  ZOVVogKindEnum = 7      // value by 1-based position in its enumeration, or by name
};

// Kinds of types in the parameter dictionary (ZOVIVogType::GetTypeKind): the parameter kinds,
// plus the two types that only functions use.
enum { ZOVVogKindList = 8, ZOVVogKindFeature = 9 };

// Access level of a parameter (ZOVIVogParm::SetAccessLevel). The level governs changes made in
// the user's name (ValuateByUser) and renaming (Rename); programs valuate at every level.
enum ZOVVogAccessLevel {
  ZOVVogAccessLocked = 0,    // shown, never changed by the user
  ZOVVogAccessReadOnly = 1,  // shown read-only (driven by something else, such as a standard)
  ZOVVogAccessHidden = 2,    // not shown to the user
  ZOVVogAccessReadWrite = 3, // the default: the user may change the value
  ZOVVogAccessFull = 4       // value and name may be changed (renaming requires it)
};

// Bound kinds of a manipulator's range (ZOVIParmManipulator::SetBounds).
enum ZOVVogBoundKind {
  ZOVVogBoundNone = 0,       // no bound on that side
  ZOVVogBoundStrict = 1,     // the bound itself is excluded
  ZOVVogBoundInclusive = 2,  // the bound itself is allowed
  ZOVVogBoundStrictSoft = 3, // as strict; a bound another parameter moves (filters' ranges)
  ZOVVogBoundInclusiveSoft = 4
};

// Answers of a value check (ZOVIParmManipulator::CheckValue, ZOVIVogParm::CheckValue).
enum ZOVVogCheck {
  ZOVVogCheckOK = 0,
  ZOVVogCheckBelowStrict = 1,     // at or under a strict lower bound
  ZOVVogCheckBelowInclusive = 2,  // under an inclusive lower bound
  ZOVVogCheckAboveStrict = 3,     // at or over a strict upper bound
  ZOVVogCheckAboveInclusive = 4,  // over an inclusive upper bound, or not a value of the magnitude
  ZOVVogCheckBadValue = 5         // not a finite number, or not a value of the parameter's kind
};

ZOV_EXPORT extern const double ZOVDegreeToRadian;  // pi / 180
ZOV_EXPORT extern const double ZOVRadianToDegree;  // 180 / pi

class ZOVIVogType;
class ZOVIVogUnit;
class ZOVIVogMagnitude;
class ZOVIEnumere;
class ZOVIVogParm;
class ZOVIParmAsStored;
class ZOVIParmEvents;
class ZOVIParmTolerance;
class ZOVIParmManipulator;
class ZOVIParmValuator;
class ZOVIVogRelation;
class ZOVIVogSheet;
class ZOVIDesignTable;
class ZOVIVogParmFactory;
class ZOVIVogRelationFactory;
typedef ZOVVar<ZOVIVogType> ZOVIVogType_var;
typedef ZOVVar<ZOVIVogUnit> ZOVIVogUnit_var;
typedef ZOVVar<ZOVIVogMagnitude> ZOVIVogMagnitude_var;
typedef ZOVVar<ZOVIEnumere> ZOVIEnumere_var;
typedef ZOVVar<ZOVIVogParm> ZOVIVogParm_var;
typedef ZOVVar<ZOVIParmAsStored> ZOVIParmAsStored_var;
typedef ZOVVar<ZOVIParmEvents> ZOVIParmEvents_var;
typedef ZOVVar<ZOVIParmTolerance> ZOVIParmTolerance_var;
typedef ZOVVar<ZOVIParmManipulator> ZOVIParmManipulator_var;
typedef ZOVVar<ZOVIParmValuator> ZOVIParmValuator_var;
typedef ZOVVar<ZOVIVogRelation> ZOVIVogRelation_var;
typedef ZOVVar<ZOVIVogSheet> ZOVIVogSheet_var;
typedef ZOVVar<ZOVIDesignTable> ZOVIDesignTable_var;
typedef ZOVVar<ZOVIVogParmFactory> ZOVIVogParmFactory_var;
typedef ZOVVar<ZOVIVogRelationFactory> ZOVIVogRelationFactory_var;
typedef ZOVListVal<ZOVIVogParm_var> ZOVListValZOVIVogParm_var;
typedef ZOVListVal<ZOVIVogRelation_var> ZOVListValZOVIVogRelation_var;
typedef ZOVListVal<ZOVIVogType_var> ZOVListValZOVIVogType_var;
typedef ZOVListVal<ZOVUnicodeString> ZOVListValZOVUnicodeString;

#endif
