#include "sheets/SheetPage.h"

// The page contract is abstract; this unit gives its signal a home.
