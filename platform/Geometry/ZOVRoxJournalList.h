#ifndef ZOVRoxJournalList_h
#define ZOVRoxJournalList_h
#include "ZOVRoxJournal.h"
#endif
