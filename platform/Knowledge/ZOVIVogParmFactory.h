#ifndef ZOVIVogParmFactory_h
#define ZOVIVogParmFactory_h
// Factories of the knowledge engine, answered by a part's feature container (late type
// "ZOVFeatCont"): parameters and manipulators (ZOVIVogParmFactory), relations, design tables
// and sheets (ZOVIVogRelationFactory). What they make belongs to the container when it is a spec
// container, else stands alone; the caller holds the returned reference.
#include "ZOVIDesignTable.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogRelation.h"

// Initial values are stored values, as creations give them in the model's terms: millimetres
// (multiples of the scale factor) for lengths, degrees for angles; the number itself for the
// other kinds. A creation answers NULL_var for a value that is not finite or not of the kind,
// and for an enumeration without type or with a position outside it.
#define ZOVIVogParmFactory_OPS(X)                                                                   \
  X(ZOVIVogParm_var, CreateLength, (const ZOVUnicodeString& iName, double iValue), (iName, iValue)) \
  X(ZOVIVogParm_var, CreateAngle, (const ZOVUnicodeString& iName, double iValue), (iName, iValue))  \
  X(ZOVIVogParm_var, CreateReal, (const ZOVUnicodeString& iName, double iValue), (iName, iValue))   \
  X(ZOVIVogParm_var, CreateInteger, (const ZOVUnicodeString& iName, int iValue), (iName, iValue))   \
  X(ZOVIVogParm_var, CreateBoolean, (const ZOVUnicodeString& iName, ZOVVog::Boolean iValue),        \
    (iName, iValue))                                                                                \
  X(ZOVIVogParm_var, CreateString, (const ZOVUnicodeString& iName, const ZOVUnicodeString& iValue), \
    (iName, iValue))                                                                                \
  X(ZOVIVogParm_var, CreateEnumere, (ZOVIEnumere * iType, const ZOVUnicodeString& iName, int iPosition), \
    (iType, iName, iPosition))                                                                      \
  /* A parameter of a magnitude's kind (or of any type of the dictionary but String), valued with \
     iValue (stored value; the position for an enumeration). */                                    \
  X(ZOVIVogParm_var, CreateDimension, (ZOVIVogType * iType, const ZOVUnicodeString& iName, double iValue), \
    (iType, iName, iValue))                                                                         \
  /* A range-and-step object without bounds. */                                                    \
  X(ZOVIParmManipulator_var, CreateParmManipulator, (), ())                                         \
  X(ZOVIParmManipulator_var, CreateManipulator, (), ())                                             \
  /* An empty list of objects, the value of a List parameter (ZOVIVogParm::ValuateObject). */      \
  X(ZOVIVogList_var, CreateList, (const ZOVUnicodeString& iName), (iName))                         \
  /* A Feature or List parameter (the dictionary's FeatureType or ListType) holding the object    \
     (none for null); NULL_var for another type or a List value that is no list. */                \
  X(ZOVIVogParm_var, CreateObjectParm, (ZOVIVogType * iType, const ZOVUnicodeString& iName, ZOVBaseUnknown* iValue), \
    (iType, iName, iValue))
#define ZOVIVogParmFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogParmFactory_OPS(X)
ZOVDeclareInterface(ZOVIVogParmFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogParmFactory_OPS, "")

#define ZOVIVogRelationFactory_OPS(X)                                                              \
  /* A formula of the inputs giving iOutput (null for a formula without output, such as a check). \
     The body names the inputs a1..aN or by their names (plain, or in backquotes), and may use    \
     numbers with units ("5mm"), + - * / ^, parentheses, comparisons (< <= > >= == <>, giving 1   \
     or 0), PI and the functions sqrt abs min max sin cos tan asin acos atan floor ceil. A body    \
     that does not parse still gives a relation, invalid, whose diagnostic says why. The          \
     publisher is not read. NULL_var for a null or foreign parameter, or an output that is among \
     the inputs or feeds one of them (a loop). Made active when iActivate is True and the first   \
     evaluation succeeds; inactive otherwise. */                                                 \
  X(ZOVIVogRelation_var, CreateFormula,                                                            \
    (const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment, const ZOVUnicodeString& iFamily, \
     ZOVIVogParm* iOutput, const ZOVListValZOVIVogParm_var& iInputs, const ZOVUnicodeString& iBody,   \
     ZOVBaseUnknown* iPublisher, ZOVVog::Boolean iActivate),                                        \
    (iName, iComment, iFamily, iOutput, iInputs, iBody, iPublisher, iActivate))                     \
  /* iOutput = iFactor * iInput + iOffset (knowledge values), made inactive. NULL_var for a null  \
     or identical pair, parameters that are not numeric, or a factor or offset not finite. */    \
  X(ZOVIVogRelation_var, CreateFactorOffsetRelation,                                               \
    (const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment, const ZOVUnicodeString& iFamily, \
     ZOVIVogParm* iInput, ZOVIVogParm* iOutput, double iFactor, double iOffset),                   \
    (iName, iComment, iFamily, iInput, iOutput, iFactor, iOffset))                                  \
  /* A design table without sheet, active when iActive is non-zero. */                           \
  X(ZOVIDesignTable_var, CreateDesignTable,                                                        \
    (const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment, const ZOVUnicodeString& iFilePath, \
     int iActive, int iLinkedToFile),                                                               \
    (iName, iComment, iFilePath, iActive, iLinkedToFile))                                           \
  /* An empty sheet for a file, of a kind kept for the caller. */                                  \
  X(ZOVIVogSheet_var, CreateSheet, (const ZOVUnicodeString& iFilePath, int iKind), (iFilePath, iKind))
#define ZOVIVogRelationFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogRelationFactory_OPS(X)
ZOVDeclareInterface(ZOVIVogRelationFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogRelationFactory_OPS, "")

#endif
