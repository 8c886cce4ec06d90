#pragma once

// All that a feature's source needs, beside the rows of its tables.

#include "sandbox/core/Rules.h"
#include "sandbox/rules/Economy.h"
#include "sandbox/rules/Roles.h"
#include "sandbox/rules/Stages.h"
#include "sandbox/rules/Units.h"
