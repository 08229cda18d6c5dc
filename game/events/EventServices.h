#pragma once

// Installs what the layers below reach of the events: the stage tables of the staged
// progress bars (Service<IActivityStage>). Called once at process start.
void InstallEventServices();
