#ifndef ZOVIStandardManager_h
#define ZOVIStandardManager_h
// Standards loaded from standard files (XML), by type ("thread", "SimpleHole", ...) and name (the file
// name without extension); a loaded standard is the object of key "<type>:<name>". The manager also
// answers ZOVIStandardValue for the values of its standards.
//
// Files are looked for, in this order, in the standard directory's folder of the type
// (ZOVStdServices::GetStandardDirectory()/<type>), then in each directory of the environment variables
// "ZOVDefaultCollectionStandard" and "ZOVCollectionStandard" (";"-separated lists; in a directory D,
// D/<type>/<file> and then D/<file>). A type or file name that is empty or holds "/", "\" or ".." is
// refused with a diagnostic, and no file outside those directories is opened.
//
// File format:
//   <Standard>
//     <Units><Length>mm</Length><Angle>deg</Angle></Units>      an element of elements: an object
//     <Values>                                                  columns and rows: a table
//       <Column name="Name" type="text"/>                       types: integer, real, text
//       <Column name="MainDiameter" type="real"/>
//       <Row Name="M6" MainDiameter="5"/>                       one size; a missing cell is empty
//     </Values>
//     <Key><Value>Designation</Value></Key>                    values: a list of texts
//   </Standard>
// A leaf element holds one text (its content).
#include "ZOVIStandardObject.h"

#define ZOVIStandardManager_OPS(X)                                                                \
  /* The names of the loaded standards (appended), in loading order. */                         \
  X(HRESULT, ListStandards, (ZOVListVal<ZOVUnicodeString>& oNames), (oNames))                    \
  /* Loads the standard file (a file name such as "MetricTapped.xml") of the type: S_OK (also when \
     it is loaded already); E_FAIL when it is refused, missing or malformed (GetLastDiagnostic). */ \
  X(HRESULT, LoadStandard, (const ZOVUnicodeString& iFileName, const ZOVUnicodeString& iType), (iFileName, iType)) \
  /* The standard of the key "<type>:<name>", loaded from "<name>.xml" when it is not yet:       \
     S_OK, or E_FAIL with a null object. */                                                      \
  X(HRESULT, GetStandard, (const ZOVUnicodeString& iKey, ZOVIStandardObject_var& oStandard), (iKey, oStandard)) \
  /* The text telling why the last refused or failed request failed (empty after a success). */  \
  X(ZOVUnicodeString, GetLastDiagnostic, (), ())
#define ZOVIStandardManager_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIStandardManager_OPS(X)
ZOVDeclareInterface(ZOVIStandardManager, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIStandardManager_OPS, "")

#endif
