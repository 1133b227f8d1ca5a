#include "app/CommandEntry.h"

#include "common/CurrentPropertyState.h"
#include "setup/DrawingSetupRecord.h"

namespace {

class PropertiesByLayer {
public:
    PropertiesByLayer()
    {
        stSav.save();
        CurrentPropertyState::byLayer().apply();
    }
    PropertiesByLayer(const PropertiesByLayer&) = delete;
    PropertiesByLayer& operator=(const PropertiesByLayer&) = delete;
    ~PropertiesByLayer() { stSav.apply(); }

private:
    CurrentPropertyState stSav;
};

} // namespace

void CommandEntry::operator()() const
{
    if (needs == Nothing) {
        body();
    } else if (needs == Drawing || requireDrawingSetup()) {
        const PropertiesByLayer whileItRuns;
        body();
    }
}
