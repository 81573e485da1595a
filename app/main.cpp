#include "Application.h"
#include "Laboratory.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    Laboratory laboratory;
    laboratory.mainWindow.show();
    return application.exec();
}
