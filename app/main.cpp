#include "Main.h"
#include "Application.h"
#include "Data.h"

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TForm1 form1;
    TForm2 form2(form1);
    form1.SetInitialValuesWindow(&form2);
    form1.show();
    return application.exec();
}
