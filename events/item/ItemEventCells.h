/*
 * Gives the item event grid its titles and row texts.
 */
#pragma once

#include "events/item/ItemEventStore.h"

std::vector<const char*> GetItemEventTitles();
std::vector<std::string> GetItemEventCells(const ListedItemEvent& event, const ItemEventTables& tables);
