int StartupBenchPlaceholder;
int main(){return 0;}
