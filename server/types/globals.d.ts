// The global that Parse Server gives its cloud code; its own package ships no types for it.
declare const Parse: any;
