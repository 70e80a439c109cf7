#ifndef ZOVRoxJournalItem_h
#define ZOVRoxJournalItem_h
#include "ZOVRoxJournal.h"
#endif
