/*
 * Declares the one function through which the catalogue's screens are reached.
 */
#pragma once

#include "core/Area.h"

Area catalogueArea();
