#ifndef ZOVIDesignTable_h
#define ZOVIDesignTable_h
// Design tables and their sheets. A sheet is a grid of texts, cells addressed by row and column
// from 1; row 1 holds the column headings. A design table holds one sheet and is a knowledge
// relation (ZOVIVogRelation): parameters associated with columns take, when the table is
// active, the values of its current configuration row (cells read through the parameter's
// magnitude, as "6mm").
#include "ZOVIVogRelation.h"

#define ZOVIVogSheet_OPS(X)                                                                        \
  X(int, GetRowCount, (), ())                                                                      \
  X(int, GetColumnCount, (), ())                                                                   \
  /* S_OK with the text (empty for a cell never written inside the grid); E_INVALIDARG outside   \
     1..rows, 1..columns (oText unchanged). */                                                     \
  X(HRESULT, GetCell, (int iRow, int iColumn, ZOVUnicodeString& oText), (iRow, iColumn, oText))    \
  /* The text of a cell; empty outside the grid. */                                                \
  X(ZOVUnicodeString, CellAsString, (int iRow, int iColumn), (iRow, iColumn))                      \
  /* Writes a cell, growing the grid; E_INVALIDARG for a row under 1 or over 100000, a column under 1 or over 10000.   \
     The flags are kept for the cell's owner: iHeading marks a heading cell. */                   \
  X(HRESULT, SetCell, (int iRow, int iColumn, const ZOVUnicodeString& iText, int iHeading, int iFlag2), \
    (iRow, iColumn, iText, iHeading, iFlag2))                                                      \
  /* Column whose heading (row 1) is the text, 0 when none. */                                     \
  X(int, LocateColumn, (const ZOVUnicodeString& iHeading), (iHeading))                             \
  /* First row from 2 whose cell in that column is the text, 0 when none. */                       \
  X(int, LocateRow, (int iColumn, const ZOVUnicodeString& iText), (iColumn, iText))                \
  X(ZOVUnicodeString, GetFilePath, (), ())                                                         \
  X(void, SetFilePath, (const ZOVUnicodeString& iPath), (iPath))                                   \
  X(int, GetSheetKind, (), ())                                                                     \
  X(void, SetFlag, (int iFlag), (iFlag))                                                           \
  X(int, GetFlag, (), ())                                                                          \
  /* Ends an edition: rows shorter than the grid get empty cells; the code is kept. */             \
  X(HRESULT, Commit, (int iCode), (iCode))
#define ZOVIVogSheet_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogSheet_OPS(X)
ZOVDeclareInterface(ZOVIVogSheet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogSheet_OPS, "")

#define ZOVIDesignTable_OPS(X)                                                                     \
  /* Forgets the associations and the current configuration (the sheet stays). */                 \
  X(HRESULT, ResetConfiguration, (), ())                                                           \
  X(ZOVIVogSheet_var, GetSheet, (), ())                                                            \
  X(HRESULT, SetSheet, (ZOVIVogSheet * iSheet), (iSheet))                                          \
  /* The cell of the sheet; empty without a sheet or outside it. */                                \
  X(ZOVUnicodeString, CellAsString, (int iRow, int iColumn), (iRow, iColumn))                      \
  X(ZOVUnicodeString, GetFilePath, (), ())                                                         \
  X(void, SetMode, (int iMode), (iMode))                                                           \
  X(int, GetMode, (), ())                                                                          \
  X(void, SetLinkedToFile, (int iLinked), (iLinked))                                               \
  X(int, IsLinkedToFile, (), ())                                                                   \
  /* Drives the parameter by the column of that heading: S_OK; E_INVALIDARG for a null parameter \
     or a heading the sheet lacks. */                                                             \
  X(HRESULT, Associate, (ZOVIVogParm * iParm, const ZOVUnicodeString& iHeading), (iParm, iHeading)) \
  /* Chooses the configuration row (2..rows) and, when the table is active, valuates the         \
     associated parameters: S_OK; E_INVALIDARG for a row outside the sheet; E_FAIL when a cell  \
     is no value of its parameter (no parameter changes then). */                                  \
  X(HRESULT, SetConfiguration, (int iRow), (iRow))                                                 \
  /* 0 before any configuration was chosen. */                                                     \
  X(int, GetConfiguration, (), ())
#define ZOVIDesignTable_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIDesignTable_OPS(X)
ZOVDeclareInterface(ZOVIDesignTable, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIDesignTable_OPS, "")

#endif
