#ifndef ZOVIVogParm_h
#define ZOVIVogParm_h
// Knowledge parameters. A parameter is a spec object (it can be held under attributes, be a
// child, carry an alias, be removed) answering:
//   ZOVIVogParm       name, kind and type, value, access level, manipulator, driving relation;
//   ZOVIParmAsStored  the value as stored in the model (mm, degrees);
//   ZOVIParmEvents    names of its events (value changed, access changed, renamed, ...);
//   ZOVIParmTolerance up and down tolerances (stored values).
//
// Values. Valuate(double) and GetValue take the knowledge value: SI for lengths (m) and angles
// (rad), the number itself for reals, integers (integral reals only), booleans (0 or 1) and
// enumerations (1-based position). Valuate(text) takes a string value, an enumeration value's
// name, or a number with a unit for the other kinds ("6.6mm", "118deg").
//
// Statuses of the valuations:
//   S_OK          valuated (events are sent when the value changed; relations that use the
//                 parameter are evaluated when active);
//   E_INVALIDARG  not a value of the parameter's kind (not finite, not integral, unknown unit,
//                 unknown enumeration name, position out of 1..count); nothing changes;
//   E_FAIL        refused: outside the manipulator's range, the parameter is driven by an active
//                 relation, or (ValuateByUser) its access level is below ZOVVogAccessReadWrite;
//                 nothing changes.
// Reads of a parameter without a value (Unset, or a literal attribute without value) answer
// E_FAIL and leave the out argument as it was.
#include "ZOVIParmManipulator.h"
#include "ZOVIVogType.h"
#include "ZOVIVogValue.h"
#include "ZOVVogTypes.h"

#define ZOVIVogParm_OPS(X)                                                                        \
  X(ZOVUnicodeString, GetName, (), ())                                                            \
  /* S_OK; E_FAIL unless the access level is ZOVVogAccessFull; E_INVALIDARG for an empty name. */ \
  X(HRESULT, Rename, (const ZOVUnicodeString& iName), (iName))                                    \
  X(int, GetParmKind, (), ())                                                                     \
  X(ZOVIVogType_var, GetKnowledgeType, (), ())                                                    \
  /* The magnitude of a length or angle; NULL_var for other kinds. */                             \
  X(ZOVIVogMagnitude_var, GetMagnitude, (), ())                                                   \
  X(HRESULT, Valuate, (double iValue), (iValue))                                                  \
  X(HRESULT, Valuate, (int iValue), (iValue))                                                     \
  X(HRESULT, Valuate, (const ZOVUnicodeString& iText), (iText))                                   \
  /* Valuate(text) in the user's name: also refused below ZOVVogAccessReadWrite. */               \
  X(HRESULT, ValuateByUser, (const ZOVUnicodeString& iText), (iText))                             \
  X(HRESULT, GetValue, (double& oValue), (oValue))                                                \
  /* Integers, booleans and enumeration positions; E_FAIL for other kinds. */                     \
  X(HRESULT, GetValueAsInteger, (int& oValue), (oValue))                                          \
  /* Strings and enumeration value names; E_FAIL for other kinds. */                              \
  X(HRESULT, GetValueAsString, (ZOVUnicodeString & oText), (oText))                               \
  X(int, HasValue, (), ())                                                                        \
  /* Takes the value away (events are sent); E_FAIL while driven by an active relation. */        \
  X(HRESULT, Unset, (), ())                                                                       \
  /* The value as the user sees it: "20mm", "118deg", "3", "true", the string or the name; empty \
     without a value. */                                                                          \
  X(ZOVUnicodeString, Show, (), ())                                                               \
  /* ZOVVogCheck answer for a knowledge value (magnitude, then manipulator range). */             \
  X(int, CheckValue, (double iValue), (iValue))                                                   \
  X(int, GetAccessLevel, (), ())                                                                  \
  /* S_OK; E_INVALIDARG outside ZOVVogAccessLevel. */                                             \
  X(HRESULT, SetAccessLevel, (int iLevel), (iLevel))                                              \
  X(int, GetSecondaryState, (), ())                                                               \
  X(void, SetSecondaryState, (int iState), (iState))                                              \
  X(int, IsHidden, (), ())                                                                        \
  X(void, SetHidden, (int iHidden), (iHidden))                                                    \
  /* The range-and-step object (null takes it away); E_FAIL for a string parameter. */            \
  X(HRESULT, SetManipulator, (ZOVIParmManipulator * iManipulator), (iManipulator))                \
  X(ZOVIParmManipulator_var, GetManipulator, (), ())                                              \
  /* Makes a relation whose output is this parameter its driving relation (replacing another),   \
     activated when iActivate is True. E_INVALIDARG when the valuator is no relation of this      \
     engine or does not output this parameter. */                                                 \
  X(HRESULT, SetValuator, (ZOVIParmValuator * iValuator, ZOVVog::Boolean iActivate), (iValuator, iActivate)) \
  /* The relation that drives this parameter, active or not; NULL_var when none. */              \
  X(ZOVIVogRelation_var, GetRelation, (), ())                                                     \
  /* 1 when driven by an active relation. */                                                      \
  X(int, IsDriven, (), ())                                                                        \
  /* Feature and List parameters: the object they hold (a List parameter a ZOVIVogList); null     \
     takes the value away. S_OK; E_INVALIDARG for other kinds, or a List value that is no list. */ \
  X(HRESULT, ValuateObject, (ZOVBaseUnknown * iObject), (iObject))                                \
  /* The value object of a Feature or List parameter; NULL_var without value or for other kinds. */ \
  X(ZOVIVogValue_var, GetValueObject, (), ())
#define ZOVIVogParm_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogParm_OPS(X)
ZOVDeclareInterface(ZOVIVogParm, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogParm_OPS, "")

// The value as stored in the model: millimetres for lengths, degrees for angles, the knowledge
// value for the other numeric kinds. Statuses as for ZOVIVogParm::Valuate.
#define ZOVIParmAsStored_OPS(X)                                                 \
  /* The stored value; 0.0 when the parameter has none (or is a string). */    \
  X(double, ValueStored, (), ())                                                \
  X(HRESULT, GetValueStored, (double& oValue), (oValue))                        \
  X(HRESULT, ValuateStored, (double iValue), (iValue))                          \
  X(int, CheckStoredValue, (double iValue), (iValue))
#define ZOVIParmAsStored_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIParmAsStored_OPS(X)
ZOVDeclareInterface(ZOVIParmAsStored, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIParmAsStored_OPS, "")

// Events of a parameter, dispatched by name through the parameter's callback manager with the
// parameter as sender (ZOVCallbackManager.h):
//   AddCallback(watcher, parm, events->GetValueChangedEventName(), &Watcher::OnChange);
// The value-changed event follows every change of the value (after the relations that use the
// parameter were evaluated); while the notification mode is 0 it is withheld. The access event
// follows SetAccessLevel, the rename event Rename, the tolerance event SetTolerances and
// RemoveTolerances, the deletion event the parameter's removal from the model.
#define ZOVIParmEvents_OPS(X)                                                               \
  /* Sends the value-changed event now (also in mode 0 when iEvenIfSilent is True). */      \
  X(HRESULT, NotifyValueChanged, (ZOVVog::Boolean iEvenIfSilent), (iEvenIfSilent))          \
  /* 1 (the default): events are sent; 0: value-changed events are withheld. */             \
  X(void, SetNotificationMode, (int iMode), (iMode))                                        \
  X(int, GetNotificationMode, (), ())                                                       \
  X(const char*, GetDeleteEventName, (), ())                                                \
  X(const char*, GetRenameEventName, (), ())                                                \
  X(const char*, GetValueChangedEventName, (), ())                                          \
  X(const char*, GetToleranceChangedEventName, (), ())                                      \
  X(const char*, GetAccessChangedEventName, (), ())
#define ZOVIParmEvents_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIParmEvents_OPS(X)
ZOVDeclareInterface(ZOVIParmEvents, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIParmEvents_OPS, "")

// Tolerances of a numeric parameter, in stored values; the tolerance event follows a change.
#define ZOVIParmTolerance_OPS(X)                                                     \
  X(int, HasTolerance, (), ())                                                       \
  /* S_OK; E_INVALIDARG for values that are not finite or an up tolerance under the  \
     down one; E_FAIL for a parameter that is not numeric. */                        \
  X(HRESULT, SetTolerances, (double iUp, double iDown), (iUp, iDown))                \
  X(double, GetUpTolerance, (), ())                                                  \
  X(double, GetDownTolerance, (), ())                                                \
  X(HRESULT, RemoveTolerances, (), ())
#define ZOVIParmTolerance_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIParmTolerance_OPS(X)
ZOVDeclareInterface(ZOVIParmTolerance, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIParmTolerance_OPS, "")

#include "ZOVIVogRelation.h"

#endif
