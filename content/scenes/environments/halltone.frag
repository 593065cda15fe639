void MAIN()
{
    FRAGCOLOR = shown;
}
