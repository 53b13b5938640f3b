#pragma once

#include "support/ConsoleFixture.h"
