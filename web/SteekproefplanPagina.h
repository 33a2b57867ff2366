// The "Steekproefplan" window on the page: the lot, the plan and the
// requirements as fields, the tabs "Plan beoordelen" (the answer,
// "vergelijk met vorig plan", the OC, AOQ and ATI charts) and "Plan
// ontwerpen" (the smallest plan, "Overnemen", its OC chart), all from the
// window's object and drawn by the charts shared with the desktop.
#pragma once

// Registers the window's content with the web window system.
void RegisterSteekproefplanPagina();
