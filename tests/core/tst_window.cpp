// Does nothing: an empty main that returns 0 at once.
int main(){}
